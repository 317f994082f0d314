// One super challenge after another: applications, the broadcast, the answers and the awards.
const kit = require('../kit');
const { answerJson, drawQuestion, questionJson } = require('../questions');

const { PAGED, SECOND, after, briefJson, charge, control, credit, emit, every, found, isoDate, isoDuration } = kit;
const { nextId, pageOf, refuse, route, scenario, seeded, simulated } = kit;

const settings = scenario({
  // With this on, only the control stepSuperChallenge moves it along.
  superChallengeStepped: false,
  superChallengeWait: 100 * SECOND,
  superChallengeReading: 3 * SECOND,
  superChallengePreview: 2 * SECOND,
  superChallengeTimeout: 15 * SECOND,
  superChallengeBlock: 2 * SECOND,
  // true or false for a question with or without a picture.
  superChallengePicture: null,
  // 'slow' or 'fast' lets every real player beat the simulated ones, or lose to them.
  superChallengeRivals: 'mixed',
});

const STAKE = 500;
const LIMIT = 120;
const AWARD_PERCENTS = [25, 18, 13, 10, 8, 7, 6, 5, 4, 4];
const KEPT_CHALLENGES = 20;
const MICROS = 1000;

const random = seeded('super-challenge');
const challenges = [];
let current;
let cancelStep = () => {};

const withId = (id) => found(challenges.find((challenge) => challenge.id === id));
const entryOf = (challenge, user) => challenge.entries.find((entry) => entry.user === user);
const enrol = (user) => current.entries.push({ user, time: 0, correct: false, award: 0 });
const broadcast = (event, payload = challengeJson(current)) => emit(`super-challenge:${current.id}`, event, payload);

// A broadcast has no user.
const challengeJson = (challenge, user) => ({
  ...{ id: challenge.id, status: challenge.status, startDate: isoDate(challenge.startAt), stake: STAKE },
  ...{ participantCount: challenge.entries.length, participantLimit: LIMIT },
  ...{ awardsBudget: challenge.entries.length * STAKE, answerTimeRounding: 'THOUSANDTHS' },
  questionDuration: isoDuration(settings.superChallengeReading),
  answerOffset: isoDuration(settings.superChallengePreview),
  cheatingBlockDuration: isoDuration(settings.superChallengeBlock),
  userApplied: Boolean(entryOf(challenge, user)),
});

function addRivals(upTo) {
  const free = simulated.filter((user) => !entryOf(current, user));
  random.sample(free, Math.max(0, Math.min(upTo, LIMIT) - current.entries.length)).forEach(enrol);
}

function next(span, step) {
  cancelStep();
  current.step = step;
  cancelStep = after(span, () => settings.superChallengeStepped || step());
}

function schedule() {
  const before = current;
  current = { id: nextId(), status: 'PENDING', startAt: Date.now() + settings.superChallengeWait, entries: [] };
  if (challenges.push(current) > KEPT_CHALLENGES) challenges.shift();
  addRivals(random.int(62, 76));
  if (before) emit(`super-challenge:${before.id}`, 'SUPER_CHALLENGE_UPDATE', challengeJson(current));
  next(settings.superChallengeWait, start);
}

function start() {
  current.status = 'IN_PROGRESS';
  broadcast('SUPER_CHALLENGE_START');
  const text = `Ima vas <b>${current.entries.length}</b>, a pitanje je jedno. <color=#FFC233>Pripremi se!</color>`;
  broadcast('SUPER_CHALLENGE_INTERLUDE', { text, duration: 5 });
  next(5 * SECOND, ask);
}

function ask() {
  current.question = drawQuestion({ picture: settings.superChallengePicture ?? undefined });
  broadcast('SUPER_CHALLENGE_QUESTION', questionJson(current.question, { timeout: settings.superChallengeTimeout }));
  next(settings.superChallengeTimeout + SECOND, end);
}

function playRivals() {
  const opens = (settings.superChallengeReading + settings.superChallengePreview) * MICROS;
  const real = current.entries.map(({ time }) => time).filter((time) => time > 0);
  const ranges = { slow: [Math.max(opens, ...real) + 1, 4e6], fast: [opens - 1e5, 1e5] };
  const [from, spread] = ranges[settings.superChallengeRivals] ?? [opens + 3e5, 4e6];
  for (const entry of current.entries.filter(({ user }) => user.simulated && random.chance(0.93))) {
    Object.assign(entry, { time: from + random.int(0, spread), correct: random.chance(0.65) });
  }
}

function end() {
  playRivals();
  const { entries } = current;
  entries.sort((a, b) => b.correct - a.correct || !a.time - !b.time || a.time - b.time);
  entries.slice(0, AWARD_PERCENTS.length).forEach((entry, place) => {
    if (entry.correct) entry.award = (entries.length * STAKE * AWARD_PERCENTS[place]) / 100;
    credit(entry.user, { tokens: entry.award });
  });
  current.status = 'FINISHED';
  broadcast('SUPER_CHALLENGE_END');
  schedule();
}

route('GET /super-challenges/available', 'user', {}, ({ user }) => challengeJson(current, user));

route('GET /super-challenges/{challengeId}', 'user', {}, ({ user, challengeId }) =>
  challengeJson(withId(challengeId), user),
);

route('POST /super-challenges/{challengeId}/applications', 'user', {}, ({ user, challengeId }) => {
  if (withId(challengeId).status !== 'PENDING') refuse(400, 'Prijave su zatvorene.');
  if (entryOf(current, user)) refuse(400, 'Već imaš prijavu za ovaj izazov.');
  if (current.entries.length >= LIMIT) refuse(400, 'Sva mesta su popunjena.');
  charge(user, { tokens: STAKE });
  enrol(user);
  broadcast('SUPER_CHALLENGE_UPDATE');
});

route('POST /super-challenges/{challengeId}/answer', 'user', { answerId: 'long', answerTime: 'long' }, (request) => {
  const challenge = withId(request.challengeId);
  const entry = found(entryOf(challenge, request.user), 'Nemaš prijavu za ovaj izazov.');
  if (challenge.status !== 'IN_PROGRESS' || !challenge.question) refuse(400, 'Pitanje nije u toku.');
  if (entry.time > 0) refuse(400, 'Odgovor je već poslat.');
  const opens = settings.superChallengeReading + settings.superChallengePreview;
  const time = request.answerTime / MICROS;
  if (time < opens || time > settings.superChallengeTimeout) refuse(400, 'Vreme odgovora nije ispravno.');
  const answer = found(challenge.question.answers.find(({ id }) => id === request.answerId));
  Object.assign(entry, { time: request.answerTime, correct: answer.correct });
  return { answer: answerJson(answer, { reveal: true }), answerTime: entry.time };
});

route('GET /super-challenges/{challengeId}/participants', 'user', PAGED, (request) =>
  pageOf(withId(request.challengeId).entries, request).map(({ user, time, correct, award }) => ({
    ...{ user: briefJson(user), award },
    ...{ answerTime: time, answerCorrect: correct },
  })),
);

control('stepSuperChallenge', 'goes on at once to the start, the question or the end', () => void current.step());

control('fillSuperChallenge', 'gives the free places to simulated players', () => {
  addRivals(LIMIT);
  broadcast('SUPER_CHALLENGE_UPDATE');
});

every(5 * SECOND, () => {
  if (current.status !== 'PENDING' || settings.superChallengeStepped) return;
  addRivals(Math.min(LIMIT - 5, current.entries.length + random.int(1, 2)));
  broadcast('SUPER_CHALLENGE_UPDATE');
});

schedule();
