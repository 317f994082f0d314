// Vouchers and cheques: the offers, the orders and the history of payouts.
const { DAY, PAGED, bojan, charge, control, found, isoDate, mediaUrl, mila } = require('../kit');
const { nextId, pageOf, refuse, route, seeded, userNamed } = require('../kit');
const { config } = require('./app');

const vouchers = [
  ['Market Korpa', 1000, '#8FE3B6', 'Važi šest meseci u svim prodavnicama. Kod stiže na tvoju imejl adresu.'],
  ['Knjižara Slovo', 2000, '#C3A6FF', 'Za knjige, stripove i društvene igre. Kod stiže imejlom.'],
  ['Bioskop Zvezdano nebo', 5000, '#FFC98A', 'Za karte i kokice, na svim projekcijama. Kod stiže imejlom.'],
].map(([name, amount, color, description], index) => ({
  ...{ id: index + 1, name, amount, color, description },
  ...{ price: amount * 0.9, imageUrl: mediaUrl(`voucher-${index + 1}.png`) },
}));

const cheques = ['BANK', 'POST'].flatMap((paymentMethod, kind) =>
  [[1000, '#67AEF4'], [3000, '#C3A6FF'], [10_000, '#FFC233']].map(([amount, color], index) => ({
    ...{ id: 3 * kind + index + 1, amount, color, paymentMethod },
    ...{ price: amount + kind * 150, enabled: true, personalNumberRequired: true },
  })),
);

// Newest first.
const paymentsOf = (user) => (user.payments ??= []);

function addPayment(user, offer, status = 'PENDING', date = Date.now()) {
  const type = offer.paymentMethod ? 'CHEQUE' : 'VOUCHER';
  // A payout record has no flags of the offer it was ordered from.
  const { enabled, personalNumberRequired, ...kept } = offer;
  paymentsOf(user).unshift({ ...kept, id: nextId(), type, status, date: isoDate(date) });
}

function seed() {
  const random = seeded('payouts');
  for (let age = 70; age > 4; --age) {
    const status = age > 27 ? 'REFUNDED' : random.pick(['PENDING', 'PROCESSING']);
    addPayment(mila, random.pick([...vouchers, ...cheques]), status, Date.now() - age * DAY);
  }
  addPayment(mila, cheques[3], 'PENDING', Date.now() - 4 * DAY);
  addPayment(mila, vouchers[2], 'ERROR', Date.now() - 3 * DAY);
  addPayment(mila, vouchers[0], 'PROCESSING', Date.now() - 2 * DAY);
  addPayment(mila, cheques[1], 'ERROR', Date.now() - DAY);
  addPayment(bojan, vouchers[0], 'REFUNDED', Date.now() - 20 * DAY);
}
seed();

const REQUIRED = ['fullName', 'streetName', 'streetNumber', 'place', 'municipality'];
const OPTIONAL = ['streetSubnumber', 'floorNumber', 'apartmentNumber'];
const RECIPIENT = Object.fromEntries([...REQUIRED, ...OPTIONAL, 'personalNumber'].map((name) => [name, 'text']));

function checkDetails(offer, details) {
  if (REQUIRED.some((name) => !details[name].trim())) refuse(400, 'Popuni sva obavezna polja.');
  if (!/^\d{13}$/.test(details.personalNumber)) refuse(400, 'JMBG nije ispravan.');
  if (!offer.paymentMethod && !details.email.includes('@')) refuse(400, 'Imejl adresa nije ispravna.');
  if (offer.paymentMethod === 'BANK' && !/^\d{3}-\d{1,13}-\d\d$/.test(details.accountNumber)) {
    refuse(400, 'Broj računa nije ispravan.');
  }
}

const chequesOnOffer = () => (config.chequeEnabled && Date.parse(config.chequeExpiration) > Date.now() ? cheques : []);

for (const [path, type, offers, extra] of [
  ['vouchers', 'VOUCHER', () => vouchers, 'email'],
  ['cheques', 'CHEQUE', chequesOnOffer, 'accountNumber'],
]) {
  const parameters = { ...RECIPIENT, [extra]: 'text' };

  route(`POST /shop/${path}/{id}`, 'user', parameters, ({ user, id, ...details }) => {
    const offer = found(offers().find((entry) => entry.id === id), 'Ova ponuda više ne važi.');
    checkDetails(offer, details);
    charge(user, { diamonds: offer.price });
    addPayment(user, offer);
  });

  route(`PUT /users/me/${path}/{id}`, 'user', parameters, ({ user, id, ...details }) => {
    const payment = found(paymentsOf(user).find((entry) => entry.id === id && entry.type === type));
    if (payment.status !== 'ERROR') refuse(400, 'Podaci ove isplate više ne mogu da se menjaju.');
    checkDetails(payment, details);
    payment.status = 'PENDING';
  });
}

const listOf = (isPaidOut) => (request) =>
  pageOf(paymentsOf(request.user).filter(({ status }) => (status === 'REFUNDED') === isPaidOut), request);

route('GET /users/me/payments/active', 'user', PAGED, listOf(false));
route('GET /users/me/payments/archived', 'user', PAGED, listOf(true));

control('payout', "{username, status} moves the user's latest payout on", ({ username, status }) => {
  found(paymentsOf(userNamed(username))[0]).status = status;
});

module.exports = { vouchers, chequesOnOffer };
