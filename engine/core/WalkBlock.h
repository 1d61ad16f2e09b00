#pragma once
// Counts the walks and hooks under way, so that nothing frees a scene object while one of them runs.
//
//   WalkBlock::Scope scope(runtime.Block());   // around a walk over objects, components or routines
//   if (runtime.Block().IsBlocked()) { /* defer the change instead of making it now */ }
//   // the scope's end lets the next change through
//
// Main thread only.

namespace engine {

class WalkBlock {
public:
    class Scope {
    public:
        explicit Scope(WalkBlock& a_block) : m_block(a_block) { ++m_block.m_depth; }
        ~Scope() { --m_block.m_depth; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        WalkBlock& m_block;
    };

    WalkBlock() = default;
    WalkBlock(const WalkBlock&) = delete;
    WalkBlock& operator=(const WalkBlock&) = delete;

    [[nodiscard]] bool IsBlocked() const noexcept { return m_depth > 0; }

private:
    int m_depth{};
};

} // namespace engine
