// The giveaway and the budget that all players of the video quiz share.
const { HOUR, MINUTE, control, emit, found, isoUntil, nextId, route } = require('../kit');

let giveaway = null;
let budget = { percentage: 72, resetAt: Date.now() + 6 * HOUR };

const activeGiveaway = () => (giveaway?.endsAt > Date.now() ? giveaway : null);
const giveawayJson = ({ id, multiplier, endsAt }) => ({ id, multiplier, expiration: isoUntil(endsAt) });

function currentBudget() {
  if (budget?.resetAt <= Date.now()) budget = { percentage: 100, resetAt: Date.now() + 6 * HOUR };
  return budget;
}

route('GET /giveaway/active', 'user', {}, () => giveawayJson(found(activeGiveaway())));

route('GET /global-budget/info', 'user', {}, () => {
  const { percentage, resetAt } = found(currentBudget());
  return { remainingPercentage: percentage, resetDelay: isoUntil(resetAt) };
});

control('giveaway', '{multiplier?, ms?} starts a giveaway', ({ multiplier = 3, ms = 15 * MINUTE }) => {
  giveaway = { id: nextId(), multiplier, endsAt: Date.now() + ms };
  emit('common', 'GIVEAWAY_START', giveawayJson(giveaway));
});

control('endGiveaway', 'ends the giveaway', () => {
  giveaway = null;
});

control('budget', '{percentage?, ms?} sets the budget and the time to its refill; null removes it', (args) => {
  const { percentage = 0, ms = 10 * MINUTE } = args;
  budget = percentage === null ? null : { percentage, resetAt: Date.now() + ms };
});

module.exports = {
  rewardMultiplier: () => activeGiveaway()?.multiplier ?? 1,
  isBudgetSpent: () => currentBudget()?.percentage <= 0,
};
