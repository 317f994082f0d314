// What users earn from the friends they have brought.
const { MINUTE, PAGED, bojan, briefJson, control, credit, mila, pageOf, refuse, route } = require('../kit');
const { scenario, seeded, simulated, userNamed, users } = require('../kit');

// A user who has been away for this long finds new earnings.
const settings = scenario({ referralAwayMinutes: 5 });
const random = seeded('referrals');
const WEEK = ['P7D'];

function seedReferrals(referrer, friends, playing) {
  referrer.referralCount += friends.length;
  friends.forEach((friend, index) => {
    const week = index < playing ? random.int(100, 90_000) / 100 : 0;
    friend.referrerId = referrer.id;
    friend.referralProfit = { week, all: week + random.int(5000, 600_000) / 100 };
  });
}

seedReferrals(mila, simulated.slice(60, 87), 23);
seedReferrals(bojan, simulated.slice(87, 90), 0);

const friendsOf = (user) => users.filter(({ referrerId }) => referrerId === user.id);

const profits = ({ user, period }) =>
  friendsOf(user)
    .map((friend) => ({ user: briefJson(friend), profit: friend.referralProfit?.[period ? 'week' : 'all'] ?? 0 }))
    .filter(({ profit }) => profit > 0 || !period)
    .sort((a, b) => b.profit - a.profit);

for (const span of [{}, { period: WEEK }]) {
  route('GET /users/me/referrals', 'user', { ...span, ...PAGED }, (request) => pageOf(profits(request), request));
  route('GET /users/me/referrals/profit', 'user', span, (request) =>
    profits(request).reduce((sum, { profit }) => sum + Math.floor(profit), 0),
  );
}

function allocate(user) {
  const referrals = random.sample(friendsOf(user), 3);
  if (!referrals.length) return;
  const share = random.int(20, 150);
  for (const friend of referrals) {
    const { week = 0, all = 0 } = friend.referralProfit ?? {};
    friend.referralProfit = { week: week + share, all: all + share };
  }
  user.allocation = { date: Date.now(), amount: share * referrals.length, referrals };
  credit(user, { tokens: user.allocation.amount });
}

route('GET /users/me/referrals/allocations', 'user', { offsetDateTime: 'text' }, ({ user, offsetDateTime }) => {
  const since = Date.parse(`${offsetDateTime}Z`);
  if (Number.isNaN(since)) refuse(400, 'Datum nije ispravan.');
  if (Date.now() - since > settings.referralAwayMinutes * MINUTE) allocate(user);
  // Each is told of once: the app's time is in whole seconds, and could ask for the same one again.
  const { allocation } = user;
  user.allocation = null;
  if (!(allocation?.date >= since)) refuse(404, 'Nema nove zarade.');
  return { amount: allocation.amount, referrals: allocation.referrals.map(briefJson) };
});

control('allocateReferralProfit', '{username} pays earnings that the next start tells of', ({ username }) =>
  allocate(userNamed(username)),
);
