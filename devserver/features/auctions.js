// The lists, the bids and the simulated bidders. The rules are in auctions/house.js.
const { DAY, PAGED, SECOND, briefJson, control, every, pageOf, route, scenario, seeded, simulated } = require('../kit');
const house = require('../auctions/house');
const { seed } = require('../auctions/seeds');

const { auctions, auctionById, auctionJson, bidOptions, bidsOf, isStandard, leadingBid, placeBid } = house;
const SHOWN_BIDS = 20;

const settings = scenario({ auctionRivals: true });
const random = seeded('auction rivals');
seed();

const shownTo = (user, list) => list.map((auction) => auctionJson(auction, user));
const running = () => auctions.filter(({ status }) => status !== 'FINISHED').sort((a, b) => a.end - b.end);
const finished = () => auctions.filter(({ status }) => status === 'FINISHED').sort((a, b) => b.end - a.end);

route('GET /auctions/active', 'user', {}, ({ user }) => shownTo(user, running()));

route('GET /auctions/finished', 'user', {}, ({ user }) => {
  const recent = finished().filter(({ end }) => end > Date.now() - 7 * DAY);
  return shownTo(user, recent);
});

route('GET /auctions/won', 'user', PAGED, (request) => {
  const won = finished().filter((auction) => leadingBid(auction)?.user === request.user);
  return shownTo(request.user, pageOf(won, request));
});

route('GET /auctions/{id}', 'user', {}, ({ user, id }) => auctionJson(auctionById(id), user));

route('GET /auctions/{id}/bids', 'user', {}, ({ id }) => {
  const auction = auctionById(id);
  const open = isStandard(auction) ? auction.bids.slice(-SHOWN_BIDS).reverse() : [];
  return open.map(({ user, amount }) => ({ user: briefJson(user), amount }));
});

route('GET /auctions/{id}/bidders', 'user', {}, ({ id }) => {
  const auction = auctionById(id);
  const bids = [leadingBid(auction), ...[...auction.bids].reverse()].filter(Boolean);
  return [...new Set(bids.map(({ user }) => user))].slice(0, SHOWN_BIDS).map(briefJson);
});

route('POST /auctions/{id}/bids', 'user', { amount: 'int' }, ({ user, id, amount }) => {
  placeBid(auctionById(id), user, amount);
  return 'OK';
});

function rivalBids(auction, amount = isStandard(auction) ? bidOptions(auction)[0] : random.int(1, 60)) {
  const newcomers = simulated.filter((user) => !bidsOf(auction, user).length);
  if (newcomers.length) placeBid(auction, random.pick(newcomers), amount);
}

// Rivals give up at twice the start price, so a player can win. They leave alone the seeded auctions that show a card
// without bids or with a player's lead.
function tempts(auction) {
  const leading = leadingBid(auction);
  if (auction.status !== 'ACTIVE') return false;
  if (leading ? !leading.paid && !leading.user.simulated : auction.end - Date.now() > DAY) return false;
  return isStandard(auction) ? bidOptions(auction)[0] <= 2 * auction.startPrice : auction.bids.length < 40;
}

every(12 * SECOND, () => {
  const tempting = auctions.filter(tempts);
  if (settings.auctionRivals && tempting.length) rivalBids(random.pick(tempting));
});

control('rivalBid', '{id, amount?} lets a simulated user bid', ({ id, amount }) => rivalBids(auctionById(id), amount));
