#pragma once

#include <string>

namespace services {

// A screen component that refreshes itself when a tournament finishes while it is the active screen.
//
//   class RankingView : public …, public IFinishedTapperArrivalListener {
//       void ReactToFinishedTapperArrival(const std::string& a_tapperId) override { Reload(a_tapperId); }
//   };
//
// Main thread only.
class IFinishedTapperArrivalListener {
public:
    virtual ~IFinishedTapperArrivalListener() = default;
    virtual void ReactToFinishedTapperArrival(const std::string& a_tapperId) = 0;

protected:
    IFinishedTapperArrivalListener() = default;
    IFinishedTapperArrivalListener(const IFinishedTapperArrivalListener&) = default;
    IFinishedTapperArrivalListener& operator=(const IFinishedTapperArrivalListener&) = default;
};

} // namespace services
