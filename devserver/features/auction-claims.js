// What a winner does: the question of a lowest-unique auction, and the delivery details.
const { SECOND, after, control, found, isoDate, isoDuration, refuse, route, scenario } = require('../kit');
const { auctionById, change, leadingBid, tell } = require('../auctions/house');
const { answerJson, drawQuestion, questionJson } = require('../questions');

// For the question's and the answer's way through the network.
const GRACE = SECOND;
const RECIPIENT = {
  ...{ fullName: 'text', personalNumber: 'text', streetName: 'text', streetNumber: 'text', place: 'text' },
  ...{ streetSubnumber: 'text?', floorNumber: 'text?', apartmentNumber: 'text?', municipality: 'text?' },
};

const settings = scenario({ auctionQuestionSeconds: 15 });

function wonBy(user, id) {
  const auction = auctionById(id);
  if (auction.status !== 'FINISHED' || leadingBid(auction)?.user !== user) refuse(403, 'Ova nagrada nije tvoja.');
  return auction;
}

function unanswered(user, id) {
  const auction = wonBy(user, id);
  if (auction.questionnaireState !== 'PENDING') refuse(400, 'Vreme za odgovor je prošlo.');
  return auction;
}

function conclude(auction, correct) {
  if (auction.questionnaireState !== 'PENDING') return;
  change(auction, { questionnaireState: correct ? 'SUCCESS' : 'FAIL', paymentStatus: correct ? 'WAITING' : null });
}

function questionnaireJson({ question, asked, deadline }) {
  const timeout = Math.max(1, deadline - Date.now());
  const applicationDateTime = isoDate(asked);
  return { question: questionJson(question, { timeout }), timeout: isoDuration(timeout), applicationDateTime };
}

// Asking again gives the same question and only the time that is left.
route('GET /auctions/{id}/questionnaire', 'user', {}, ({ user, id }) => {
  const auction = unanswered(user, id);
  if (!auction.questionnaire) {
    const span = settings.auctionQuestionSeconds * SECOND;
    const asked = Date.now();
    auction.questionnaire = { question: drawQuestion({ picture: false }), asked, deadline: asked + span };
    after(span + GRACE, () => conclude(auction, false));
  }
  return questionnaireJson(auction.questionnaire);
});

route('POST /auctions/{id}/questionnaire/answer', 'user', { answerId: 'long', answerTime: 'long' }, (request) => {
  const auction = unanswered(request.user, request.id);
  const answer = found(auction.questionnaire?.question.answers.find(({ id }) => id === request.answerId));
  conclude(auction, answer.correct);
  const { answerTime } = request;
  return { ...questionnaireJson(auction.questionnaire), answer: answerJson(answer, { reveal: true }), answerTime };
});

const takeDetails = (expectedStatus) => (request) => {
  const auction = wonBy(request.user, request.id);
  if (auction.paymentStatus !== expectedStatus) refuse(400, 'Podaci za ovu nagradu se sada ne mogu poslati.');
  if (!/^\d{13}$/.test(request.personalNumber)) refuse(400, 'JMBG nije ispravan.');
  change(auction, { paymentStatus: 'PROCESSING' });
  return 'OK';
};

route('POST /auctions/{id}/payment', 'user', RECIPIENT, takeDetails('WAITING'));
route('PUT /auctions/{id}/payment', 'user', RECIPIENT, takeDetails('ERROR'));

control('deliverPrize', '{id, failed?} ends the delivery of a won auction', ({ id, failed = false }) => {
  const auction = auctionById(id);
  if (auction.paymentStatus !== 'PROCESSING') refuse(400, 'That prize is not on its way.');
  const paymentStatus = failed ? 'ERROR' : 'AWARDED';
  change(auction, { paymentStatus });
  const title = failed ? 'Isporuka nije uspela' : 'Nagrada je isporučena';
  tell(leadingBid(auction).user, auction, `AUCTION_PAYMENT_${paymentStatus}_STATUS`, title, auction.prize.name);
});
