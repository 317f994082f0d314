// The auctions and their rules. Bids are in diamonds. A standard auction holds the leader's bid and returns it to
// whoever is outbid; in a lowest-unique auction every bid is spent.
const {
  briefJson, charge, control, credit, emit, found, isoDate, isoUntil, mediaUrl, notify, refuse,
} = require('../kit');

const BIDS_PER_USER = 5;
const auctions = [];

const auctionById = (id) => found(auctions.find((auction) => auction.id === Number(id)), 'Aukcija ne postoji.');
const isStandard = ({ type }) => type === 'STANDARD';
const bidsOf = (auction, user) => auction.bids.filter((bid) => bid.user === user);
const isUnique = (auction, { amount }) => auction.bids.filter((bid) => bid.amount === amount).length === 1;

function leadingBid(auction) {
  if (isStandard(auction)) return auction.bids.at(-1);
  return auction.bids.filter((bid) => isUnique(auction, bid)).sort((a, b) => a.amount - b.amount)[0];
}

function bidOptions(auction) {
  if (!isStandard(auction) || auction.status !== 'ACTIVE') return [];
  const leading = leadingBid(auction);
  const lowest = leading ? leading.amount + auction.step : auction.startPrice;
  return [0, 1, 4].map((steps) => lowest + steps * auction.step);
}

const mayBid = (auction, user) => auction.status === 'ACTIVE' && bidsOf(auction, user).length < BIDS_PER_USER;

// Without a user, the record that is broadcast.
function auctionJson(auction, user) {
  const { id, prize, type, status, startPrice, questionnaireState, paymentStatus } = auction;
  const leading = leadingBid(auction);
  const isSecret = !isStandard(auction) && questionnaireState !== 'SUCCESS';
  return {
    ...{ id, name: prize.name, description: prize.description, type, status, questionnaireState, paymentStatus },
    photoUrls: [`${prize.picture}.png`, `${prize.picture}-close.png`].map((name) => mediaUrl(name)),
    ...{ startPrice, leadingPrice: leading && !isSecret ? leading.amount : 0, currentBidOptions: bidOptions(auction) },
    leadingBidder: leading ? briefJson(leading.user) : null,
    ...{ startDateTime: isoDate(auction.start), endDateTime: isoDate(auction.end), expiration: isoUntil(auction.end) },
    ...(user && !isStandard(auction) && { biddingAvailable: mayBid(auction, user) }),
  };
}

function change(auction, members = {}) {
  Object.assign(auction, members);
  emit('auctions', 'AUCTION_UPDATE', auctionJson(auction));
}

function tell(user, auction, action, title, text) {
  const wanted = user.settings[isStandard(auction) ? 'notificationAuction' : 'notificationLowestUniqueAuction'];
  if (wanted) notify(user, { title, text, data: { action, target: String(auction.id) } });
}

const sendOutcome = (auction, user, message) =>
  emit('auctions', 'AUCTION_BID_OUTCOME', { auctionId: auction.id, userId: user.id, message });

function verdict(auction, bid) {
  if (leadingBid(auction) === bid) return 'Tvoja ponuda je trenutno najniža jedinstvena. Vodiš!';
  if (isUnique(auction, bid)) return 'Tvoja ponuda je jedinstvena, ali nije najniža.';
  return 'Neko je već ponudio isti iznos, pa tvoja ponuda nije jedinstvena.';
}

function placeBid(auction, user, amount) {
  const standard = isStandard(auction);
  const before = leadingBid(auction);
  if (auction.status !== 'ACTIVE') refuse(400, 'Aukcija nije u toku.');
  if (before?.user === user) refuse(400, 'Tvoja ponuda već vodi.');
  if (amount < auction.startPrice) refuse(400, `Najmanja ponuda je ${auction.startPrice}.`);
  if (standard && !bidOptions(auction).includes(amount)) {
    return sendOutcome(auction, user, 'Cena se u međuvremenu promenila. Tvoja ponuda nije naplaćena.');
  }
  if (!standard && !mayBid(auction, user)) refuse(400, 'Nemaš više ponuda na ovoj aukciji.');
  if (bidsOf(auction, user).some((bid) => bid.amount === amount)) refuse(400, 'Već imaš istu ponudu.');

  // Seeded and simulated bids are not paid for, so they move no balance and bring no push.
  const bid = { user, amount, paid: !user.simulated };
  if (bid.paid) charge(user, { diamonds: amount });
  auction.bids.push(bid);
  if (before?.paid && leadingBid(auction) !== before) {
    if (standard) credit(before.user, { diamonds: before.amount });
    tell(before.user, auction, 'AUCTION_OUTBID', 'Više ne vodiš', `${auction.prize.name}: ponuda je nadmašena.`);
  }
  if (bid.paid && !standard) sendOutcome(auction, user, verdict(auction, bid));
  return change(auction);
}

function finish(auction) {
  if (auction.status === 'FINISHED') return;
  const winning = leadingBid(auction);
  const claim = isStandard(auction) ? { paymentStatus: winning && 'WAITING' } : { questionnaireState: 'PENDING' };
  change(auction, { status: 'FINISHED', end: Date.now(), ...claim });
  if (!winning?.paid) return;
  tell(winning.user, auction, 'AUCTION_WINNER', 'Pobeda na aukciji!', `${auction.prize.name} te čeka.`);
}

control('finishAuction', '{id} ends an auction now', ({ id }) => finish(auctionById(id)));

module.exports = {
  ...{ auctions, auctionById, auctionJson, isStandard, leadingBid, bidOptions, bidsOf, mayBid },
  ...{ change, tell, placeBid, finish },
};
