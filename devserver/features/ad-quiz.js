// The video ad quiz: its demo, the prize before it, retries, the blacklist and the limits on right and wrong answers.
const { MINUTE, SECOND, control, credit, extendUserJson, found, isoDuration, isoUntil } = require('../kit');
const { mediaUrl, refuse, route, scenario, seeded, userNamed } = require('../kit');
const { isBudgetSpent, rewardMultiplier } = require('./hub');

const settings = scenario({
  // "bakery", "juice" or "honey" (which has no video); by default they take turns.
  adQuiz: 'any',
  // "wheel", "jackpot" or "none"; by default a wheel, with a jackpot now and then.
  adQuizPrize: 'any',
  // The time for a question without a video.
  adQuizSeconds: 15,
});

const WHEEL = [20, 50, 10, 100, 25, 40, 15, 200];
const JACKPOT = 1000;
const ATTEMPTS = 3;
const LIMITS = { correct: { limit: 20, span: 30 * MINUTE }, incorrect: { limit: 3, span: 5 * MINUTE } };
const random = seeded('ad-quiz');

// Each question is written with its right answer first.
function quizOf(id, name, video, reward, questions) {
  const questionOf = ([text, ...answers], index) => {
    const questionId = id * 10 + index;
    const listed = answers.map((answer, place) => ({ id: questionId * 10 + place, text: answer }));
    return { id: questionId, text, rightId: listed[0].id, answers: random.shuffle(listed) };
  };
  return { id, name, video, reward, questions: questions.map(questionOf) };
}

const demo = quizOf(9, 'demo', 'demo.mp4', 50, [['Šta osvajaš tačnim odgovorom?', 'Med', 'Kokice', 'Šišarke', 'Ribu']]);
const quizzes = [
  quizOf(1, 'bakery', 'bakery.mp4', 30, [
    ['Kako se zove pekara iz reklame?', 'Zrno', 'Klas', 'Mrvica', 'Kifla'],
    ['Od koliko sati te u pekari čeka topao hleb?', 'Od 6 ujutru', 'Od 5 ujutru', 'Od 8 ujutru', 'Od podneva'],
  ]),
  quizOf(2, 'juice', 'juice.mp4', 40, [
    ['Od kog voća je sok iz reklame?', 'Od maline', 'Od višnje', 'Od jagode', 'Od kupine'],
    ['Kako se zove sok iz reklame?', 'Voćko', 'Sočko', 'Malinko', 'Slatko'],
  ]),
  quizOf(3, 'honey', null, 20, [
    ['Koliko strana ima jedna ćelija saća?', 'Šest', 'Četiri', 'Pet', 'Osam'],
    ['Kako se zove mužjak pčele?', 'Trut', 'Bumbar', 'Stršljen', 'Radilica'],
    ['Šta pčele skupljaju da bi napravile med?', 'Nektar', 'Rosu', 'Smolu', 'Vosak'],
  ]),
];

const stateOf = (user) => (user.adQuiz ??= { turn: 0, asked: {}, blacklist: new Set(), round: null, windows: {} });

// The answers of one kind since the first of them, until the limit's span has passed.
function windowOf(user, kind) {
  const { windows } = stateOf(user);
  if (!(windows[kind]?.count > 0 && windows[kind].endsAt > Date.now())) {
    windows[kind] = { count: 0, endsAt: Date.now() + LIMITS[kind].span };
  }
  return windows[kind];
}

function reportJson(user) {
  const limitJson = (kind) => {
    const { count, endsAt } = windowOf(user, kind);
    return { count, limit: LIMITS[kind].limit, timeout: isoUntil(endsAt) };
  };
  return { correctAnswerRateLimit: limitJson('correct'), incorrectAnswerRateLimit: limitJson('incorrect') };
}

function checkMayPlay(user) {
  if (user.adQuizUnavailability) refuse(403, 'Video kviz ti trenutno nije dostupan.');
  if (isBudgetSpent()) refuse(403, 'Košnica je prazna. Sačekaj da je pčele ponovo napune.');
  if (Object.entries(LIMITS).some(([kind, { limit }]) => windowOf(user, kind).count >= limit)) {
    refuse(429, 'Za sada je dosta gledanja. Vrati se malo kasnije.');
  }
}

function roundOf(user, quizId) {
  const { round } = stateOf(user);
  return found(round?.attempts > 0 && (quizId ?? round.quiz.id) === round.quiz.id ? round : null, 'Kviz je završen.');
}

const quizJson = ({ id, video }, userProfit) => ({
  ...{ id, videoUrl: video && mediaUrl(video), userProfit },
  ...{ questionCount: 1, maxAttemptCount: ATTEMPTS },
});
const questionJson = ({ id, text, answers }) => ({
  ...{ id, text, answers },
  timeout: isoDuration(settings.adQuizSeconds * SECOND),
});

function isRight({ answers, rightId }, answerId) {
  if (!answers.some(({ id }) => id === answerId)) refuse(400, 'Taj odgovor ne postoji.');
  return answerId === rightId;
}

let surveyOffer = () => ({});

route('GET /ad-quizzes/demo', 'user', {}, () => quizJson(demo, demo.reward));

route('GET /ad-quizzes/demo/question', 'user', {}, () => questionJson(demo.questions[0]));

route('POST /ad-quizzes/demo/question/answer', 'user', { answerId: 'long' }, ({ user, answerId }) => {
  if (!isRight(demo.questions[0], answerId)) return { status: 'WRONG_ANSWER', potentialProfit: demo.reward };
  if (!stateOf(user).hasDemoAward) credit(user, { tokens: demo.reward });
  stateOf(user).hasDemoAward = true;
  return { status: 'CORRECT_ANSWER', profit: demo.reward };
});

route('GET /ad-quizzes/next', 'user', {}, ({ user }) => {
  checkMayPlay(user);
  const state = stateOf(user);
  const offered = quizzes.filter(({ id, name }) => !state.blacklist.has(id) && ['any', name].includes(settings.adQuiz));
  const quiz = found(offered[state.turn++ % offered.length], 'Trenutno nema novih snimaka.');
  state.round = { quiz, reward: quiz.reward * rewardMultiplier(), attempts: ATTEMPTS };
  return quizJson(quiz, state.round.reward);
});

route('GET /ad-quizzes/profit', 'user', {}, ({ user }) => {
  const round = roundOf(user);
  if (settings.adQuizPrize === 'none') refuse(403, 'Za ovaj kviz nema nagrade sa točka.');
  const displayValues = WHEEL.map((value) => value * rewardMultiplier());
  const isJackpot = settings.adQuizPrize === 'any' ? stateOf(user).turn % 7 === 0 : settings.adQuizPrize === 'jackpot';
  round.prize ??= isJackpot
    ? { type: 'JACKPOT', value: JACKPOT * rewardMultiplier(), displayValues: [] }
    : { type: 'WHEEL_OF_FORTUNE', value: random.pick(displayValues), displayValues };
  if (round.attempts === ATTEMPTS) round.reward = round.prize.value;
  return round.prize;
});

route('GET /ad-quizzes/{quizId}/questions/next', 'user', {}, ({ user, quizId }) => {
  const round = roundOf(user, quizId);
  const { asked } = stateOf(user);
  asked[quizId] ??= 0;
  round.question ??= round.quiz.questions[asked[quizId]++ % round.quiz.questions.length];
  return questionJson(round.question);
});

route('POST /ad-quizzes/{quizId}/questions/{questionId}/answers', 'user', { answerId: 'long' }, (request) => {
  const { user, quizId, questionId, answerId } = request;
  checkMayPlay(user);
  const round = roundOf(user, quizId);
  const right = isRight(found(round.question?.id === questionId ? round.question : null), answerId);
  windowOf(user, right ? 'correct' : 'incorrect').count++;
  round.attempts = right ? 0 : round.attempts - 1;
  if (right) credit(user, { tokens: round.reward });
  else round.reward = Math.ceil(round.reward / 2);
  return {
    ...{ status: right ? 'CORRECT_ANSWER' : 'WRONG_ANSWER', remainingAttempts: round.attempts },
    ...{ profit: right ? round.reward : 0, potentialProfit: round.attempts > 0 ? round.reward : 0 },
    ...{ adSurveyQuestionAvailable: false, userSegmentationQuestionAvailable: false, report: reportJson(user) },
    ...(right && surveyOffer(user, quizId)),
  };
});

route('POST /ad-quizzes/blacklist', 'user', { quizId: 'long' }, ({ user, quizId }) => {
  stateOf(user).blacklist.add(found(quizzes.find(({ id }) => id === quizId)).id);
});

route('DELETE /ad-quizzes/blacklist', 'user', {}, ({ user }) => stateOf(user).blacklist.clear());

extendUserJson((user) => ({ adQuizParticipationReportResponse: reportJson(user) }));

control('adQuizLimit', '{username, kind?, count?, ms?} uses up the "correct" or "incorrect" answers allowed', (args) => {
  const { kind = 'correct', count = found(LIMITS[kind]).limit, ms = found(LIMITS[kind]).span } = args;
  stateOf(userNamed(args.username)).windows[kind] = { count, endsAt: Date.now() + ms };
});

module.exports = {
  // The offer maps a user and a quiz id to the survey members of a right answer's participation:
  // adSurveyQuestionAvailable, userSegmentationQuestionAvailable, adSurveyUserProfit and userSegmentationUserProfit.
  offerSurveys: (offer) => (surveyOffer = offer),
};
