// The catalogue, the packages paid with tokens or jokers, and the credit for what was paid in the store.
const { charge, credit, found, refuse, route } = require('../kit');
const { chequesOnOffer, vouchers } = require('./payouts');
const { purchaseWithToken } = require('./store');

function sell(path, goods, currency, prices) {
  const packages = Object.entries(prices).map(([amount, price], index) => ({ id: index + 1, amount: +amount, price }));
  route(`POST /shop/${path}/{packageId}`, 'user', {}, ({ user, packageId }) => {
    const { amount, price } = found(packages.find(({ id }) => id === packageId), 'Ovaj paket više nije u ponudi.');
    charge(user, { [currency]: price });
    credit(user, { [goods]: amount });
  });
  return packages;
}

const catalogue = {
  diamondPackages: sell('diamonds/packages', 'diamonds', 'tokens', {
    ...{ 10: 1000, 50: 4800, 100: 9500 },
    ...{ 500: 45_000, 1000: 85_000, 5000: 400_000 },
  }),
  jokerPackages: sell('jokers/packages', 'jokers', 'tokens', { 1: 2000, 5: 9000, 10: 16_000 }),
  swapperJokerPackages: sell('swappers/joker-packages', 'swappers', 'jokers', { 2: 1, 7: 3, 25: 10 }),
  swapperTokenPackages: sell('swappers/token-packages', 'swappers', 'tokens', { 1: 1200, 5: 5500, 10: 10_000 }),
  jokerProducts: [[5, 0.99], [15, 2.49], [40, 5.99]].map(([amount, price], index) => ({
    ...{ id: 101 + index, alias: `rs.tovrik.jokers${amount}`, amount, price },
  })),
};

route('GET /shop', 'user', {}, () => ({ ...catalogue, vouchers, cheques: chequesOnOffer() }));

route('POST /shop/jokers/products/google', 'user', { productAlias: 'text', purchaseToken: 'text' }, (request) => {
  const { user, productAlias, purchaseToken } = request;
  const purchase = purchaseWithToken(purchaseToken);
  if (purchase?.product.id !== productAlias) refuse(400, 'Kupovina nije potvrđena u prodavnici.');
  // The app sends a credit again when it has not heard the answer.
  if (purchase.creditedTo === user.id) return;
  if (purchase.creditedTo) refuse(409, 'Ova kupovina je već iskorišćena.');
  purchase.creditedTo = user.id;
  credit(user, { jokers: catalogue.jokerProducts.find(({ alias }) => alias === productAlias).amount });
});
