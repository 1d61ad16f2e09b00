#pragma once

namespace tapgame {

// Registers the components the defences' templates carry (the zombie's teeth, the biting pet, the
// shield's hat and parts), so that their bundles' templates may name them.
void RegisterDefenseComponents();

} // namespace tapgame
