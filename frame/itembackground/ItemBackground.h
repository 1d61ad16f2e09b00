#pragma once

#include <memory>
#include <vector>

#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "frame/itembackground/AudioEntry.h"
#include "frame/itembackground/IItemBackgroundEffect.h"
#include "frame/itembackground/ItemBackgroundModel.h"
#include "frame/itembackground/ItemBackgroundType.h"
#include "frame/mvvm/ZVKViewPart.h"

namespace engine::ui {
class Image;
}

namespace frame {

// The decorative backdrop of a store or tournament item: when it first runs it may play one of its
// sounds and animates its images with its entrance effect. Its three colours are read by the item's labels.
//
//   ItemBackground& backdrop = Instantiate(backdropTemplate, &card);
//   backdrop.Construct(std::make_shared<ItemBackgroundModel>(loader, "itemsounds", true));
//   // first run: sound, then the effect's tweens
//
// Everything the effect and the sound start later (tweens, the endless flip of ZigZag, the delayed
// sound) belongs to the backdrop: it stops when the backdrop is destroyed. Main thread only.
class ItemBackground : public engine::CopyableComponent<ItemBackground, ZVKViewPart<ItemBackgroundModel>> {
public:
    // The tween engine and the random source default to the app's shared ones.
    explicit ItemBackground(engine::tween::TweenEngine& a_tweens = engine::tween::TweenEngine::Shared(),
                            engine::Random& a_random = engine::Random::Shared());
    ItemBackground(const ItemBackground& a_other);

    // The backdrop templates of the item bundles set the effect, the colours and the punch strength.
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_type", &ItemBackground::m_type),
                                       engine::json::Field("m_textColor", &ItemBackground::m_textColor),
                                       engine::json::Field("m_arrowColor", &ItemBackground::m_arrowColor),
                                       engine::json::Field("m_priceColor", &ItemBackground::m_priceColor),
                                       engine::json::Field("intensity", &ItemBackground::intensity));
    }

    // Colours the item's labels take.
    [[nodiscard]] engine::Color TextColor() const noexcept { return m_textColor; }
    [[nodiscard]] engine::Color ArrowColor() const noexcept { return m_arrowColor; }
    [[nodiscard]] engine::Color PriceColor() const noexcept { return m_priceColor; }

    // Template settings.
    void SetColors(engine::Color a_text, engine::Color a_arrow, engine::Color a_price);
    void SetType(ItemBackgroundType a_type) noexcept { m_type = a_type; }
    [[nodiscard]] ItemBackgroundType Type() const noexcept { return m_type; }
    void SetAudioEntries(std::vector<AudioEntry> a_entries) { m_audioEntries = std::move(a_entries); }
    // Punch strength of the PopUp effect.
    float intensity{1.0f};

    // For the effects.
    [[nodiscard]] engine::tween::TweenEngine& Tweens() const noexcept { return *m_tweens; }
    [[nodiscard]] engine::Random& GetRandom() const noexcept { return *m_random; }
    // The active images below the backdrop, at any depth in child order, without the backdrop's own.
    [[nodiscard]] std::vector<engine::ui::Image*> EffectImages() const;
    // The same, shuffled.
    [[nodiscard]] std::vector<engine::ui::Image*> ShuffledEffectImages() const;
    // Makes a sequence the backdrop owns: it dies with the backdrop.
    [[nodiscard]] engine::tween::Sequence OwnedSequence();
    // Takes a free-standing tween into the backdrop's keeping: it is killed when the backdrop goes.
    engine::tween::Tween Own(engine::tween::Tween a_tween);
    // The effect made at first run; null for None and before it.
    [[nodiscard]] const IItemBackgroundEffect* Effect() const noexcept { return m_effect.get(); }

protected:
    void OnFirstRun() override;
    void UniqueDisposing() override;

private:
    void PlaySound();
    [[nodiscard]] std::unique_ptr<IItemBackgroundEffect> MakeEffect() const;

    engine::Color m_textColor{engine::Color::White()};
    engine::Color m_arrowColor{engine::Color::White()};
    engine::Color m_priceColor{engine::Color::White()};
    ItemBackgroundType m_type{ItemBackgroundType::None};
    std::vector<AudioEntry> m_audioEntries;
    std::unique_ptr<IItemBackgroundEffect> m_effect;
    engine::tween::TweenEngine* m_tweens;
    engine::Random* m_random;
    // Free-standing tweens and sequences the backdrop started; a handle of one already finished reads
    // inactive, so killing them all at the end is safe.
    std::vector<engine::tween::Tween> m_owned;
};

} // namespace frame
