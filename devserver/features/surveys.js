// The paid questions after a right answer to a video: the sponsor's own, and those about the user.
const { control, credit, found, nextId, refuse, route, scenario, userNamed } = require('../kit');
const { offerSurveys } = require('./ad-quiz');

// A survey follows every so many right answers of a user; 0 is never.
const settings = scenario({ surveyEvery: 3, surveyQuestions: 2 });

const SPONSOR_PROFIT = 5;
const SEGMENTATION_PROFIT = 8;

const questionsOf = (userProfit, list) =>
  list.map(([text, answers, multiselectable = false]) => ({
    ...{ id: nextId(), text, userProfit, multiselectable },
    answers: answers.split('|').map((answer) => ({ id: nextId(), text: answer })),
  }));

const SPONSOR = questionsOf(SPONSOR_PROFIT, [
  ['Kako ti se dopala ova reklama?', 'Odlična je|Sasvim je dobra|Onako|Ne dopada mi se'],
  // Marked as taking several answers, which a sponsor's question never does: the first one tapped counts.
  ['Šta ti je najvažnije pri kupovini?', 'Cena|Kvalitet|Domaće poreklo|Preporuka prijatelja', true],
  ['Da li ti je ovaj proizvod poznat od ranije?', 'Da, kupujem ga|Da, ali ga ne kupujem|Prvi put čujem za njega'],
  ['Hoćeš li preporučiti ovaj proizvod prijateljima?', 'Sigurno|Možda|Neću'],
]);

const SEGMENTATION = questionsOf(SEGMENTATION_PROFIT, [
  ['Kako najradije provodiš slobodno vreme?', 'Uz sport|Uz filmove i serije|U prirodi|Sa društvom', true],
  ['Gde živiš?', 'U velikom gradu|U manjem mestu|Na selu'],
  ['Koje ljubimce imaš?', 'Psa|Mačku|Nekog drugog|Nemam ljubimca', true],
  ['Koliko često kupuješ preko interneta?', 'Svake nedelje|Jednom mesečno|Retko|Nikad'],
]);

const stateOf = (user) => (user.surveys ??= { rightAnswers: 0, sponsorAnswers: 0, open: 0, segmentationAnswers: 0 });
const nextSponsorQuestion = (user) =>
  stateOf(user).open > 0 && !user.settings.surveyOptOut
    ? SPONSOR[stateOf(user).sponsorAnswers % SPONSOR.length]
    : undefined;
const nextSegmentationQuestion = (user) =>
  user.settings.segmentationOptOut ? undefined : SEGMENTATION[stateOf(user).segmentationAnswers];

// Counts a right answer, and gives what its verdict says about surveys.
offerSurveys((user) => {
  const state = stateOf(user);
  const due = ++state.rightAnswers % settings.surveyEvery === 0 || state.forced === true;
  Object.assign(state, { forced: false, open: due ? settings.surveyQuestions : 0 });
  return {
    adSurveyQuestionAvailable: Boolean(nextSponsorQuestion(user)),
    userSegmentationQuestionAvailable: due && Boolean(nextSegmentationQuestion(user)),
    adSurveyUserProfit: SPONSOR_PROFIT,
    userSegmentationUserProfit: SEGMENTATION_PROFIT,
  };
});

function accept(user, question, questionId, answerIds) {
  if (question?.id !== questionId) refuse(409, 'To pitanje više nije aktuelno.');
  const known = answerIds.every((answerId) => question.answers.some(({ id }) => id === answerId));
  if (!known || (answerIds.length > 1 && !question.multiselectable)) refuse(400, 'Odgovor nije ispravan.');
  credit(user, { tokens: question.userProfit });
}

route('GET /ad-surveys/questions/next', 'user', { quizId: 'long' }, ({ user }) => found(nextSponsorQuestion(user)));

route('POST /ad-surveys/questions/{questionId}/answers', 'user', { answerId: 'long' }, (request) => {
  const { user, questionId, answerId } = request;
  accept(user, nextSponsorQuestion(user), questionId, [answerId]);
  stateOf(user).sponsorAnswers++;
  stateOf(user).open--;
});

route('GET /user-segmentation/questions/next', 'user', {}, ({ user }) => found(nextSegmentationQuestion(user)));

route('POST /user-segmentation/questions/{questionId}/answers', 'user', { answerIds: 'text' }, (request) => {
  const { user, questionId, answerIds } = request;
  accept(user, nextSegmentationQuestion(user), questionId, answerIds.split(',').map(Number));
  stateOf(user).segmentationAnswers++;
});

control('survey', "{username} offers a survey after that user's next right answer", ({ username }) => {
  stateOf(userNamed(username)).forced = true;
});
