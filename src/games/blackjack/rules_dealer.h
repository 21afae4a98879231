#pragma once

namespace games::blackjack {

// The house's drawing rules, on totals alone. The dealer has no fixed
// standing total: it plays to the player's hands.

// One hand: the dealer takes another card while below the player, unless it
// holds 21 or the player is bust. It stops on a tie.
bool dealerDrawsAgainst(int dealer, int player);

enum class SingleOutcome { PlayerWins, DealerWins, Push };

// The settlement of a one-hand round once the dealer has stopped.
SingleOutcome comparefn(int dealer, int player);

enum class SplitVerdict { Draw, Push, DealerWins, Hand1Wins, Hand2Wins, BothWin };

// A split round, first match wins: a three-way tie pushes; the dealer wins
// both when it beats every hand still standing (or both are bust); a dealer
// bust pays each standing hand; anything else, including a dealer 21 that
// only ties one hand, draws again.
SplitVerdict splitDealerRule(int dealer, int hand1, int hand2);

}  // namespace games::blackjack
