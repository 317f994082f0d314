// Plays the platform's store for the desktop. It keeps each purchase pending until the app confirms it.
const { randomUUID } = require('node:crypto');
const { control, found, nextId, refuse, route, scenario } = require('../kit');

const settings = scenario({ storeDeclines: false });

const products = [
  { id: 'rs.tovrik.jokers5', title: '5 pčelica', price: 119 },
  { id: 'rs.tovrik.jokers15', title: '15 pčelica', price: 299 },
  { id: 'rs.tovrik.jokers40', title: '40 pčelica', price: 699 },
].map((product) => ({ ...product, available: true, currency: 'RSD', priceText: `${product.price} RSD` }));

const purchases = [];
const pending = () => purchases.filter(({ confirmed }) => !confirmed);

function purchaseJson({ product, transactionId, buyer, purchaseToken }) {
  const Payload = JSON.stringify({ json: JSON.stringify({ productId: product.id, purchaseToken }) });
  const receipt = JSON.stringify({ Store: 'Simulated', TransactionID: transactionId, Payload });
  return { product, transactionId, buyer, receipt };
}

route('POST /store/connection', 'open', { productIds: 'text' }, ({ productIds }) => ({
  products: products.filter(({ id }) => productIds.split(',').includes(id)),
  pending: pending().map(purchaseJson),
}));

route('POST /store/purchases', 'open', { productId: 'text', buyer: 'text' }, ({ productId, buyer }) => {
  const product = found(products.find(({ id }) => id === productId));
  if (pending().some((purchase) => purchase.product === product)) refuse(409, 'The product is already owned.');
  if (settings.storeDeclines) refuse(402, 'The payment was declined.');
  purchases.push({ product, buyer, transactionId: `order-${nextId()}`, purchaseToken: randomUUID(), confirmed: false });
  return purchaseJson(purchases.at(-1));
});

route('POST /store/confirmations', 'open', { transactionId: 'text' }, ({ transactionId }) => {
  found(purchases.find((purchase) => purchase.transactionId === transactionId)).confirmed = true;
});

control('pendingPurchases', 'lists the store purchases that the app has not confirmed', pending);

module.exports = { purchaseWithToken: (token) => purchases.find(({ purchaseToken }) => purchaseToken === token) };
