#pragma once

namespace frame {

// A screen that can bring itself up to date once the connection and the login are back: the navigator's
// RecoveryActiveScene asks the active screen's component that implements it.
//
//   class ZVKHomeView final : public ..., public IRecoverableView {
//       void Recovery() override { Model().Refresh(); }
//   };
//
// No screen of this app implements it yet. Main thread only.
class IRecoverableView {
public:
    virtual ~IRecoverableView() = default;

    virtual void Recovery() = 0;

protected:
    // Screens are copied from their templates, so the interface lets them be.
    IRecoverableView() = default;
    IRecoverableView(const IRecoverableView&) = default;
    IRecoverableView& operator=(const IRecoverableView&) = default;
};

} // namespace frame
