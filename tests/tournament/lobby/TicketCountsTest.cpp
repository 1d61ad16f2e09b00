/*
 * Checks how ticket counts per league are read: Of gives the count of one league, and Extra lists
 * the other leagues that have tickets, in the order asked for. The cases build their input with
 * Tickets, whose arguments run from bronze up to diamond.
 */
#include "tournament/lobby/TicketCounts.h"

#include <vector>

#include <gtest/gtest.h>

namespace tournament {
namespace {

using backend::League;
using Box = TicketCounts::Box;

backend::TicketsNumber Tickets(int a_bronze, int a_silver, int a_gold, int a_platinum, int a_diamond) {
    backend::TicketsNumber tickets;
    tickets.SetBronze(a_bronze);
    tickets.SetSilver(a_silver);
    tickets.SetGold(a_gold);
    tickets.SetPlatinum(a_platinum);
    tickets.SetDiamond(a_diamond);
    return tickets;
}

// Five different counts make a mix-up between two fields show.
TEST(TicketCountsTest, TheOwnLeaguesCountIsReadFromItsOwnField) {
    const backend::TicketsNumber tickets = Tickets(1, 2, 3, 4, 5);
    EXPECT_EQ(TicketCounts::Of(tickets, League::bronze), 1);
    EXPECT_EQ(TicketCounts::Of(tickets, League::silver), 2);
    EXPECT_EQ(TicketCounts::Of(tickets, League::gold), 3);
    EXPECT_EQ(TicketCounts::Of(tickets, League::platinum), 4);
    EXPECT_EQ(TicketCounts::Of(tickets, League::diamond), 5);
}

TEST(TicketCountsTest, TheLobbyListsTheOtherLeaguesFromDiamondDownAndTheAttackSetUpFromBronzeUp) {
    // The player's own silver count of 5 is left out, and so are gold and platinum with zero,
    // which leaves two boxes to put in order.
    const backend::TicketsNumber tickets = Tickets(2, 5, 0, 0, 1);
    EXPECT_EQ(TicketCounts::Extra(tickets, League::silver, TicketCounts::Order::DiamondFirst),
              (std::vector<Box>{{League::diamond, 1}, {League::bronze, 2}}));
    EXPECT_EQ(TicketCounts::Extra(tickets, League::silver, TicketCounts::Order::BronzeFirst),
              (std::vector<Box>{{League::bronze, 2}, {League::diamond, 1}}));
}

TEST(TicketCountsTest, ABronzePlayerWithTicketsEverywhereSeesFourBoxesAndOneWithoutOthersSeesNone) {
    EXPECT_EQ(TicketCounts::Extra(Tickets(9, 1, 2, 3, 4), League::bronze, TicketCounts::Order::DiamondFirst),
              (std::vector<Box>{{League::diamond, 4}, {League::platinum, 3}, {League::gold, 2}, {League::silver, 1}}));
    // The only tickets are the player's own seven in gold, so no box remains.
    EXPECT_TRUE(TicketCounts::Extra(Tickets(0, 0, 7, 0, 0), League::gold, TicketCounts::Order::BronzeFirst).empty());
}

} // namespace
} // namespace tournament
