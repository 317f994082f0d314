// The live quiz: the schedule, the applications and the broadcast. One quiz is always open for applications.
const kit = require('../kit');
const { answerJson, drawQuestion, questionJson, rightAnswer } = require('../questions');
const { recordWinners } = require('./trivia-rankings');

const { SECOND, after, charge, control, emit, found, isoDate, isoDuration, isoUntil, nextId, refuse, route } = kit;

const settings = kit.scenario({
  // With quizManual a quiz moves only by the control quizStep.
  quizManual: false,
  quizQuestionCount: 6,
  quizAnswerMs: 10 * SECOND,
});

const DOMAINS = [
  { id: 1, name: 'Opšte znanje', color: '#67AEF4' },
  { id: 2, name: 'Od svega po malo', color: '#4CD68A' },
  { id: 3, name: 'Za radoznale', color: '#FFA14A' },
];
const INTROS = ['Pamet u glavu, stiže novo pitanje!', 'Polako, ali ne <b>previše</b> polako.', 'Ovo znaš. Sigurno.'];
const VERDICT_TIME = 8 * SECOND;
const KEPT_QUIZZES = 20;

const random = kit.seeded('trivia');
const quizzes = [];
let upcoming = null;
let carriedFund = 0;

const quizById = (id) => found(quizzes.find((quiz) => quiz.id === id));
const broadcast = (quiz, event, payload) => emit(`trivia-quiz:${quiz.id}`, `TRIVIA_QUIZ_${event}`, payload);
const stillIn = (quiz) => [...quiz.players].filter(([, status]) => status !== 'DROPPED_OUT').map(([user]) => user);

const quizJson = (quiz, user) => ({
  ...{ id: quiz.id, status: quiz.status, domain: quiz.domain, rewardingType: quiz.type },
  ...{ stake: quiz.stake, awardsBudget: quiz.fund, questionCount: quiz.questionCount },
  ...{ timeToStart: isoUntil(quiz.startsAt), timeToApplicationStart: isoUntil(quiz.opensAt) },
  userParticipationStatus: quiz.players.get(user) ?? null,
});

const selectionJson = (quiz, user) => {
  const { question, ordinal, deadline, answers } = quiz.round;
  return {
    ...{ question: questionJson(question, { timeout: settings.quizAnswerMs }), ordinal, deadline: isoDate(deadline) },
    ...{ timeout: isoDuration(settings.quizAnswerMs), reach: stillIn(quiz).length, userAnswered: answers.has(user) },
  };
};

function schedule({ ms = 90 * SECOND, opensIn = 0, stake = 500, type = 'STANDARD', rivals = 150 } = {}) {
  const quiz = {
    ...{ id: nextId(), status: 'PENDING', domain: random.pick(DOMAINS), type, stake, fund: 15_000 + carriedFund },
    ...{ startsAt: Date.now() + ms, opensAt: Date.now() + opensIn, questionCount: settings.quizQuestionCount },
    players: new Map(kit.simulated.slice(0, rivals).map((user) => [user, 'ENROLLED'])),
    saved: new Set(),
  };
  carriedFund = 0;
  quiz.script = play(quiz);
  quiz.cancel = after(ms, () => settings.quizManual || step(quiz));
  if (quizzes.push(quiz) > KEPT_QUIZZES) quizzes.shift();
  upcoming = quiz;
}

function step(quiz) {
  quiz.cancel();
  const [name, pause] = quiz.script.next().value ?? ['end'];
  if (pause && !settings.quizManual) quiz.cancel = after(pause, () => step(quiz));
  return name;
}

// Yields the name of each step that it has broadcast, and the time until the next.
function* play(quiz) {
  Object.assign(quiz, { status: 'IN_PROGRESS', startsAt: Date.now() });
  for (const user of quiz.players.keys()) quiz.players.set(user, 'PARTICIPATES');
  schedule({ type: random.chance(0.3) ? 'TRANSFER' : 'STANDARD' });
  broadcast(quiz, 'START', quizJson(quiz));
  broadcast(quiz, 'UPDATE', quizJson(quiz));
  yield ['start', SECOND];

  for (let ordinal = 1; ordinal <= quiz.questionCount; ++ordinal) {
    broadcast(quiz, 'QUESTION_INTRO', { intro: ordinal === 1 ? 'Dobro došli u kviz uživo!' : random.pick(INTROS) });
    yield ['intro', 3 * SECOND];
    const question = drawQuestion({ picture: ordinal % 3 === 2 });
    quiz.round = { question, ordinal, deadline: Date.now() + settings.quizAnswerMs, answers: new Map() };
    broadcast(quiz, 'NEW_QUESTION', selectionJson(quiz));
    yield ['question', settings.quizAnswerMs + SECOND / 2];
    reveal(quiz);
    yield ['reveal', VERDICT_TIME];
    const left = `<color=#FFC233><b>${stillIn(quiz).length}</b></color>`;
    broadcast(quiz, 'QUESTION_OUTRO', { outro: `Tačan odgovor: <b>${rightAnswer(question).text}</b>\nU igri: ${left}` });
    yield ['outro', 3 * SECOND];
    if (ordinal !== Math.floor(quiz.questionCount / 2)) continue;
    broadcast(quiz, 'INTERLUDE', { text: 'Pola puta je iza nas. Udahni duboko, idemo dalje!', duration: 3 });
    yield ['interlude', 3 * SECOND];
  }
  finish(quiz);
}

function reveal(quiz) {
  const { question, answers } = quiz.round;
  const right = rightAnswer(question);
  const players = stillIn(quiz);
  for (const user of players.filter(({ simulated }) => simulated)) {
    answers.set(user, random.chance(0.75) ? right : random.pick(question.answers));
  }
  quiz.round.fallen = players.filter((user) => answers.get(user) !== right);
  for (const user of quiz.round.fallen) quiz.players.set(user, 'DROPPED_OUT');

  const share = (answer) => (100 * [...answers.values()].filter((given) => given === answer).length) / answers.size;
  const stats = Object.fromEntries(question.answers.map((answer) => [answer.id, share(answer) || 0]));
  broadcast(quiz, 'CORRECT_ANSWER', { ...answerJson(right, { reveal: true }), question: { id: question.id } });
  broadcast(quiz, 'ANSWER_SELECTION_STATS', stats);
}

function finish(quiz) {
  quiz.status = 'FINISHED';
  const winners = stillIn(quiz);
  if (!winners.length && quiz.type === 'TRANSFER') carriedFund += quiz.fund;
  // A quiz that only simulated players saw must not replace the winners that someone is reading.
  if ([...quiz.players.keys()].some((user) => !user.simulated)) recordWinners(winners, quiz.fund);
  broadcast(quiz, 'END', quizJson(quiz));
  if (upcoming) broadcast(quiz, 'UPDATE', quizJson(upcoming));
}

function roundOf(quiz, questionId) {
  if (quiz.status !== 'IN_PROGRESS' || quiz.round?.question.id !== questionId) refuse(400, 'To pitanje je prošlo.');
  return quiz.round;
}

// One joker a quiz, and none on the last question. It says nothing about whether the answer was right.
const flowJson = (quiz, user) => ({
  jokerPossible: user.jokers > 0 && !quiz.saved.has(user) && quiz.round.ordinal < quiz.questionCount,
  jokerApplicationDeadline: isoDate(quiz.round.deadline + VERDICT_TIME),
});

route('GET /trivia-quizzes/available', 'user', {}, ({ user }) => {
  const running = quizzes.find((quiz) => quiz.status === 'IN_PROGRESS' && quiz.players.has(user));
  return quizJson(found(running ?? upcoming), user);
});

route('POST /trivia-quizzes/{quizId}/applications', 'user', {}, ({ user, quizId }) => {
  const quiz = quizById(quizId);
  if (quiz.status !== 'PENDING' || quiz.opensAt > Date.now()) refuse(400, 'Prijave za ovaj kviz nisu otvorene.');
  if (quiz.players.has(user)) refuse(400, 'Već učestvuješ u ovom kvizu.');
  charge(user, { tokens: quiz.stake });
  quiz.players.set(user, 'ENROLLED');
});

route('GET /trivia-quizzes/{quizId}/questions/latest', 'user', {}, ({ user, quizId }) => {
  const quiz = quizById(quizId);
  if (!quiz.round || quiz.round.fallen) refuse(404, 'Trenutno nema pitanja.');
  return selectionJson(quiz, user);
});

const QUESTION = '/trivia-quizzes/{quizId}/questions/{questionId}';

route(`POST ${QUESTION}/answers`, 'user', { answerId: 'long' }, ({ user, quizId, questionId, answerId }) => {
  const quiz = quizById(quizId);
  const { question, answers, deadline, fallen } = roundOf(quiz, questionId);
  if (quiz.players.get(user) !== 'PARTICIPATES') refuse(400, 'Više nisi u igri.');
  if (fallen || Date.now() > deadline) refuse(400, 'Vreme za odgovor je isteklo.');
  if (answers.has(user)) refuse(400, 'Odgovor je već poslat.');
  answers.set(user, found(question.answers.find(({ id }) => id === answerId)));
  return flowJson(quiz, user);
});

route(`POST ${QUESTION}/answers`, 'user', { joker: ['true'] }, ({ user, quizId, questionId }) => {
  const quiz = quizById(quizId);
  const { fallen, deadline } = roundOf(quiz, questionId);
  const isInTime = Date.now() <= deadline + VERDICT_TIME;
  if (!fallen?.includes(user) || !isInTime || !flowJson(quiz, user).jokerPossible) {
    refuse(400, 'Pčelica sada ne može da pomogne.');
  }
  charge(user, { jokers: 1 });
  quiz.saved.add(user);
  quiz.players.set(user, 'PARTICIPATES');
});

route(`GET ${QUESTION}/flow`, 'user', {}, ({ user, quizId, questionId }) => {
  const quiz = quizById(quizId);
  roundOf(quiz, questionId);
  return flowJson(quiz, user);
});

function callOff() {
  upcoming?.cancel();
  if (upcoming) upcoming.status = 'FINISHED';
  upcoming = null;
}

control('quiz', '{ms?, opensIn?, stake?, type?, rivals?} replaces the next quiz', (args) => {
  callOff();
  schedule(args);
  emit('common', 'TRIVIA_QUIZ_UPDATE', quizJson(upcoming));
  return upcoming.id;
});

control('noQuiz', 'calls the next quiz off', callOff);

control('quizStep', '{to?} moves the quiz on, to start, intro, question, reveal, outro, interlude or end', ({ to }) => {
  const quiz = found(quizzes.findLast(({ status }) => status === 'IN_PROGRESS') ?? upcoming);
  let name = step(quiz);
  while (to && name !== to && name !== 'end') name = step(quiz);
  const question = quiz.round?.question;
  const wrong = question?.answers.find(({ correct }) => !correct);
  return { step: name, text: question?.text, rightId: question && rightAnswer(question).id, wrongId: wrong?.id };
});

schedule();
