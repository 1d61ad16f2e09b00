#pragma once

#include <string>

namespace services {

// A screen component that refreshes itself when a tournament is activated while it is the active screen.
//
//   class RankingView : public …, public IActivatedTapperArrivalListener {
//       void ReactToActivatedTapperArrival(const std::string& a_tapperId) override { Reload(a_tapperId); }
//   };
//
// Main thread only.
class IActivatedTapperArrivalListener {
public:
    virtual ~IActivatedTapperArrivalListener() = default;
    virtual void ReactToActivatedTapperArrival(const std::string& a_tapperId) = 0;

protected:
    IActivatedTapperArrivalListener() = default;
    IActivatedTapperArrivalListener(const IActivatedTapperArrivalListener&) = default;
    IActivatedTapperArrivalListener& operator=(const IActivatedTapperArrivalListener&) = default;
};

} // namespace services
