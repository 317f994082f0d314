// 1-on-1 challenges against simulated opponents, and the budget that pays their bonuses.
const kit = require('../kit');
const { drawQuestion, questionJson } = require('../questions');

const { HOUR, MINUTE, SECOND, after, bojan, briefJson, charge, control, credit, found, isoUntil, mila } = kit;
const { nextId, notify, refuse, route, scenario, seeded, simulated } = kit;

const settings = scenario({
  challengeTimeout: 15 * SECOND,
  // 'instant' has an opponent waiting and 'later' finds one after challengePairingDelay.
  challengePairing: 'random',
  challengePairingDelay: 25 * SECOND,
  // 'WON', 'LOST' or 'TIE' makes the opponent play to that end, as far as the player's own answer allows.
  challengeOutcome: 'fair',
  // true or false for questions with or without a picture.
  challengePicture: null,
});

const TYPES = [
  { id: 1, design: 'blue', stake: 0, bonus: 5, limit: 20 },
  { id: 2, design: 'green', stake: 0, bonus: 50, limit: 3 },
  { id: 3, design: 'yellow', stake: 200, bonus: 40, limit: 10 },
  { id: 4, design: 'purple', stake: 1000, bonus: 250, limit: 5 },
];
const PUSHES = {
  WON: ['Pobeda!', 'Dvoboj je tvoj. Pogledaj rezultat.'],
  LOST: ['Dvoboj je završen', 'Ovog puta pobeda ide protivniku.'],
  TIE: ['Nerešeno', 'Tvoj dvoboj je završen bez pobednika.'],
};
const PERIOD = 6 * HOUR;
// How long after the timeout an answer may still be on its way.
const GRACE = 5 * SECOND;

const random = seeded('challenges');
const challenges = [];
let budget = { percentage: 64, since: Date.now(), resetAt: Date.now() + PERIOD };

// The plays are counted anew with every refill.
function currentBudget() {
  if (budget.resetAt <= Date.now()) budget = { percentage: 100, since: Date.now(), resetAt: Date.now() + PERIOD };
  return budget;
}

const sideOf = (user) => ({ user, correct: false, time: 0, balance: 0 });
const playedBy = (user) => challenges.filter(({ player }) => player.user === user);
const ofType = (user, type) => playedBy(user).filter((challenge) => challenge.type === type);
const countOf = (user, type) => ofType(user, type).filter(({ at }) => at >= currentBudget().since).length;
const activeOf = (user, type) => ofType(user, type).find(({ outcome }) => !outcome);
const ownChallenge = ({ user, challengeId }) => found(playedBy(user).find(({ id }) => id === challengeId));

// Whoever finds an opponent waiting is the challengee.
function statusOf({ outcome, answered, isChallengee }) {
  if (outcome === 'TIE') return 'TIE';
  if (outcome) return (outcome === 'WON') === isChallengee ? 'CHALLENGEE_WON' : 'CHALLENGER_WON';
  if (isChallengee) return 'CHALLENGEE_PENDING';
  return answered ? 'PAIRING_PENDING' : 'CHALLENGER_PENDING';
}

const sideJson = (role, { user, correct, time, balance }) => ({
  [role]: user && briefJson(user),
  ...{ [`${role}AnswerCorrect`]: correct, [`${role}AnswerTime`]: time, [`${role}Balance`]: balance },
});

function challengeJson(challenge) {
  const { id, type, question, player, rival, isChallengee } = challenge;
  return {
    ...{ id, status: statusOf(challenge), question: questionJson(question, { timeout: settings.challengeTimeout }) },
    type: { id: type.id, stake: type.stake, bonus: type.bonus, design: type.design },
    ...sideJson('challenger', isChallengee ? rival : player),
    ...sideJson('challengee', isChallengee ? player : rival),
  };
}

function create(user, type, isChallengee) {
  const sides = { player: sideOf(user), rival: sideOf(isChallengee ? random.pick(simulated) : null) };
  const challenge = { id: nextId(), at: Date.now(), type, isChallengee, ...sides };
  challenges.unshift(challenge);
  return challenge;
}

function rivalPlay({ correct, time }, outcome) {
  if (outcome === 'WON') return { correct, time: time + random.int(40, 900) };
  if (outcome === 'LOST') return { correct: true, time: Math.floor(time * 0.8) };
  if (outcome === 'TIE') return { correct, time };
  return { correct: random.chance(0.65), time: random.int(1800, 7500) };
}

function judge(challenge, wanted) {
  const { player, rival, type } = challenge;
  Object.assign(rival, { user: rival.user ?? random.pick(simulated) }, rivalPlay(player, wanted));
  const lead = player.correct && rival.correct ? rival.time - player.time : player.correct - rival.correct;
  challenge.outcome = ['LOST', 'TIE', 'WON'][Math.sign(lead) + 1];
  if (lead === 0) return;
  const [winner, loser] = lead > 0 ? [player, rival] : [rival, player];
  winner.balance = type.stake + type.bonus;
  loser.balance = -type.stake;
}

function settle(challenge, wanted = settings.challengeOutcome) {
  challenge.cancelTimer();
  judge(challenge, wanted);
  credit(challenge.player.user, { tokens: challenge.type.stake + challenge.player.balance });
  if (challenge.outcome === 'WON') currentBudget().percentage = Math.max(0, budget.percentage - 1);
}

function settleAndNotify(challenge, wanted) {
  settle(challenge, wanted);
  const [title, text] = PUSHES[challenge.outcome];
  const data = { action: `CHALLENGE_${challenge.outcome}`, target: String(challenge.id) };
  notify(challenge.player.user, { title, text, data });
}

function settleAfter(span, challenge) {
  challenge.cancelTimer?.();
  challenge.cancelTimer = after(span, () => settleAndNotify(challenge));
}

function ask(challenge) {
  challenge.question = drawQuestion({ picture: settings.challengePicture ?? undefined });
  settleAfter(settings.challengeTimeout + GRACE, challenge);
  return challengeJson(challenge);
}

function unanswered(request) {
  const challenge = ownChallenge(request);
  if (challenge.answered || challenge.outcome) refuse(400, 'Na ovo pitanje više ne može da se odgovori.');
  return challenge;
}

route('GET /challenges/types', 'user', {}, ({ user }) =>
  TYPES.map((type) => ({
    ...{ id: type.id, design: type.design, stake: type.stake, profit: type.stake + type.bonus },
    ...{ participationCount: countOf(user, type), participationLimit: type.limit },
    activeChallenge: activeOf(user, type) ? challengeJson(activeOf(user, type)) : null,
  })),
);

route('GET /challenges/budget/info', 'user', {}, () => {
  const { percentage, resetAt } = currentBudget();
  return { remainingPercentage: percentage, resetDelay: isoUntil(resetAt) };
});

route('GET /challenges/finished', 'user', {}, ({ user }) =>
  playedBy(user)
    .filter(({ outcome }) => outcome)
    .map(challengeJson),
);

route('GET /challenges/{challengeId}', 'user', {}, (request) => challengeJson(ownChallenge(request)));

route('POST /challenges', 'user', { typeId: 'long' }, ({ user, typeId }) => {
  const type = found(TYPES.find(({ id }) => id === typeId));
  if (currentBudget().percentage <= 0) refuse(400, 'Košnica je prazna. Sačekaj da je pčele napune.');
  if (activeOf(user, type)) refuse(400, 'Tvoj prethodni izazov još čeka protivnika.');
  if (countOf(user, type) >= type.limit) refuse(400, 'Svi izazovi ove vrste su odigrani.');
  charge(user, { tokens: type.stake });
  return ask(create(user, type, { instant: true, later: false }[settings.challengePairing] ?? random.chance(0.7)));
});

route('PATCH /challenges/{challengeId}/question', 'user', {}, (request) => {
  const challenge = unanswered(request);
  if (challenge.swapped) refuse(400, 'Pitanje može da se zameni samo jednom.');
  charge(request.user, { swappers: 1 });
  challenge.swapped = true;
  return ask(challenge);
});

route('POST /challenges/{challengeId}/answers', 'user', { answerId: 'long', answerTime: 'long' }, (request) => {
  const challenge = unanswered(request);
  const { answerId, answerTime } = request;
  const { correct } = found(challenge.question.answers.find(({ id }) => id === answerId));
  if (answerTime < 0 || answerTime > settings.challengeTimeout) refuse(400, 'Vreme odgovora nije ispravno.');
  Object.assign(challenge.player, { correct, time: answerTime });
  challenge.answered = true;
  if (challenge.isChallengee) settle(challenge);
  else settleAfter(settings.challengePairingDelay, challenge);
  return challengeJson(challenge);
});

control('decideChallenges', '{outcome?} lets the opponents of all waiting challenges play now', ({ outcome }) => {
  for (const challenge of challenges) if (challenge.answered && !challenge.outcome) settleAndNotify(challenge, outcome);
});

control('challengeBudget', '{percentage?, ms?} sets the hive of the challenges and its refill', (args) => {
  const { percentage = 0, ms = 10 * MINUTE } = args;
  Object.assign(budget, { percentage, resetAt: Date.now() + ms });
});

for (const user of [...Array(14).fill(mila), ...Array(4).fill(bojan)]) {
  const challenge = create(user, random.pick(TYPES), random.chance(0.5));
  Object.assign(challenge, { at: 0, question: drawQuestion({ picture: false }) });
  Object.assign(challenge.player, { correct: random.chance(0.8), time: random.int(1500, 6000) });
  judge(challenge, random.pick(['WON', 'WON', 'fair', 'LOST', 'TIE']));
}
