// An auction in every state that a card can show, and new ones as those end.
const { DAY, HOUR, MINUTE, SECOND, after, bojan, mila, seeded, simulated } = require('../kit');
const { auctions, change, finish, isStandard } = require('./house');

const PRIZES = [
  ['Bežične slušalice', 400, 'Aktivno potiskivanje buke, meki jastučići i do 40 sati muzike s jednim punjenjem. U kutiji su i putna futrola, kabl za punjenje i garancija na dve godine.'],
  ['Gradski bicikl', 1500, 'Lagan aluminijumski ram, sedam brzina i korpa za pijacu. Stiže sklopljen i spreman za prvu vožnju pored reke.'],
  ['Pametni telefon', 2500, 'Ekran od 6,5 inča, dve kamere, 256 GB memorije i baterija koja traje dva dana. Otključan je za sve mreže, a uz njega dobijaš punjač i masku.'],
  ['Aparat za espreso', 900, 'Pritisak od 15 bara i cevčica za mlečnu penu: kafa kao u kafiću, svakog jutra.'],
  ['Ručni sat', 700, 'Pozlaćeno kućište, safirno staklo i kožni kaiš. Vodootporan do 50 metara.'],
  ['Šator za četvoro', 600, 'Postavlja se za pet minuta i ne propušta kišu. Za vikend na Tari ili celo leto na moru.'],
].map(([name, worth, description], index) => ({ name, worth, description, picture: `prize-${index + 1}` }));
const [headphones, bicycle, phone, coffee, watch, tent] = PRIZES;

const random = seeded('auctions');

// The last of the bidders leads. `ends` and `starts` count from now.
function add(type, prize, { ends, starts = ends - 3 * DAY, bidders = [], ...members }) {
  const now = Date.now();
  const status = ends < 0 ? 'FINISHED' : starts > 0 ? 'PENDING' : 'ACTIVE';
  const auction = { id: auctions.length + 1, type, prize, status, start: now + starts, end: now + ends, ...members };
  auction.step = prize.worth / 20;
  auction.startPrice = isStandard(auction) ? prize.worth : 1;
  auction.bids = bidders.map((user, index) => ({
    user,
    amount: isStandard(auction) ? prize.worth + index * auction.step : 3 * (bidders.length - index) + 4,
  }));
  auctions.push(auction);

  if (status === 'PENDING') after(starts, () => auction.status === 'PENDING' && change(auction, { status: 'ACTIVE' }));
  if (status === 'FINISHED') return;
  after(ends, () => {
    finish(auction);
    add(type, prize, { ends: random.int(10, 50) * MINUTE });
  });
}

const standard = (prize, options) => add('STANDARD', prize, options);
const lowestUnique = (prize, options) => add('LOWEST_UNIQUE', prize, options);
const rivals = (count, ...then) => [...random.sample(simulated, count), ...then];

function seed() {
  standard(headphones, { ends: 12 * MINUTE + 30 * SECOND, bidders: rivals(4) });
  lowestUnique(phone, { ends: 45 * MINUTE, bidders: rivals(6) });
  standard(bicycle, { ends: 5 * HOUR, bidders: rivals(2, mila) });
  standard(coffee, { ends: 26 * HOUR });
  lowestUnique(watch, { ends: 2 * DAY, bidders: rivals(3, mila) });
  lowestUnique(tent, { ends: 60 * HOUR });
  standard(watch, { starts: 3 * HOUR, ends: 3 * DAY });

  const answered = { questionnaireState: 'SUCCESS' };
  standard(tent, { ends: -1 * HOUR, bidders: rivals(5, mila), paymentStatus: 'WAITING' });
  lowestUnique(coffee, { ends: -2 * HOUR, bidders: rivals(4, mila), questionnaireState: 'PENDING' });
  standard(watch, { ends: -3 * HOUR, bidders: rivals(3, mila), paymentStatus: 'ERROR' });
  standard(headphones, { ends: -4 * HOUR, bidders: rivals(6, mila), paymentStatus: 'PROCESSING' });
  lowestUnique(bicycle, { ends: -5 * HOUR, bidders: rivals(5, mila), ...answered, paymentStatus: 'AWARDED' });
  lowestUnique(phone, { ends: -6 * HOUR, bidders: rivals(2, mila), questionnaireState: 'FAIL' });
  lowestUnique(headphones, { ends: -7 * HOUR, bidders: rivals(2, mila), ...answered, paymentStatus: 'WAITING' });
  standard(phone, { ends: -8 * HOUR, bidders: rivals(9), paymentStatus: 'AWARDED' });
  lowestUnique(tent, { ends: -9 * HOUR, bidders: rivals(3, bojan), questionnaireState: 'PENDING' });
  lowestUnique(watch, { ends: -10 * HOUR, questionnaireState: 'PENDING' });
  standard(bicycle, { ends: -11 * HOUR });

  for (let week = 2; week < 50; ++week) {
    const bidders = rivals(random.int(1, 8), mila);
    standard(random.pick(PRIZES), { ends: -7 * week * DAY, bidders, paymentStatus: 'AWARDED' });
  }
}

module.exports = { seed };
