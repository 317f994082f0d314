// The accounts, their balances and the pushes waiting for them. A feature may keep its own members on a user.
const { control } = require('./controls');
const { mediaUrl } = require('./media');
const { seeded } = require('./random');
const { found, refuse } = require('./refusal');

const AVATARS = Array.from({ length: 12 }, (_, index) => `avatar-${index + 1}.png`);
const CURRENCIES = { tokens: 'meda', diamonds: 'dijamanata', jokers: 'džokera', swappers: 'zamena' };
const KEPT_PUSHES = 50;

const users = [];
const extensions = [];

function createUser(members) {
  const user = {
    ...{ id: users.length + 1, msisdn: null, username: null, avatar: null, gender: null, birthYear: null },
    ...{ state: 'UNREGISTERED', termsAccepted: true, adQuizUnavailability: false },
    ...{ tokens: 0, diamonds: 0, jokers: 0, swappers: 0 },
    ...{ referrerId: null, referralLimit: 50, referralCount: 0 },
    ...{ interestIds: [], pushToken: null, pushes: [], overrides: {} },
    settings: {
      ...{ notificationGeneral: true, notificationQuiz: true, notificationTeam: true, notificationAuction: true },
      ...{ notificationLowestUniqueAuction: true, notificationFamily: true, notificationReferrals: true },
      ...{ notificationRewards: true, surveyOptOut: false, segmentationOptOut: false, userProfilingStatus: 'PENDING' },
    },
    ...members,
  };
  users.push(user);
  return user;
}

const userById = (id) => found(users[id - 1], 'Korisnik ne postoji.');
const findUser = (name) => users.find((user) => user.username?.toLowerCase() === name.toLowerCase());
// By username or phone number.
const userNamed = (name = '') =>
  found(findUser(name) ?? users.find((user) => user.msisdn === name), `Korisnik ${name} ne postoji.`);

// Enough to show someone in a list.
const briefJson = ({ id, username, avatar }) => ({ id, username, avatarUrl: avatar && mediaUrl(avatar) });

// The extension maps a user to the members it adds to the record.
const extendUserJson = (extension) => extensions.push(extension);

function userJson(user) {
  const { gender, state, termsAccepted, adQuizUnavailability, referralLimit, referralCount } = user;
  const { tokens, diamonds, jokers, swappers } = user;
  return Object.assign(
    briefJson(user),
    { gender, state, termsAccepted, adQuizUnavailability, referralLimit, referralCount },
    { tokens, diamonds, jokers, swappers },
    ...extensions.map((extension) => extension(user)),
    user.overrides,
  );
}

// Amounts are written { tokens: 100, jokers: 1 }.
function credit(user, amounts) {
  for (const [currency, amount] of Object.entries(amounts)) user[currency] += amount;
}

// Takes all of the amounts, or refuses the call and takes none.
function charge(user, amounts) {
  const entries = Object.entries(amounts);
  for (const [currency, amount] of entries) {
    if (!(amount >= 0)) refuse(400, 'Iznos nije ispravan.');
    if (user[currency] < amount) refuse(400, `Nemaš dovoljno ${CURRENCIES[currency]}.`);
  }
  for (const [currency, amount] of entries) user[currency] -= amount;
}

function notify(user, { title, text, data = {} }) {
  if (user.pushes.push({ title, text, data }) > KEPT_PUSHES) user.pushes.shift();
}

const registered = (msisdn, username, members) => createUser({ msisdn, username, state: 'NORMAL', ...members });

const mila = registered('+381601111111', 'medena_mila', {
  ...{ about: 'well off, with a long history', avatar: AVATARS[0], gender: 'FEMALE', birthYear: 1994 },
  ...{ tokens: 248_500, diamonds: 12_400, jokers: 14, swappers: 9, interestIds: [1, 3, 4] },
});
const bojan = registered('+381602222222', 'brzi_bojan', {
  ...{ about: "in Mila's team and family", avatar: AVATARS[1], gender: 'MALE', birthYear: 1990 },
  ...{ tokens: 36_200, diamonds: 850, jokers: 3, swappers: 2, interestIds: [2] },
});
const nina = registered('+381603333333', 'nova_nina', {
  ...{ about: 'just starting: no team, no family', avatar: AVATARS[2], gender: 'FEMALE', birthYear: 2003 },
  tokens: 120,
});

function simulateUsers() {
  const random = seeded('users');
  const names = {
    FEMALE: 'ana jelena milica marija ivana jovana teodora sanja tijana katarina dragana maja sara andjela tamara',
    MALE: 'marko nikola stefan luka milos nemanja lazar dusan vuk filip uros petar ognjen dejan zoran',
  };
  const endings = '_bg _ns _nis _kg 021 011 _su _cacak 87 92 95 _99 _kviz _zna _car _pcela _matica _sa_dunava';
  const people = Object.entries(names).flatMap(([gender, list]) =>
    list.split(' ').flatMap((name) => random.sample(endings.split(' '), 5).map((end) => [name + end, gender])),
  );
  return random.shuffle(people).map(([username, gender], index) =>
    registered(`+38164${7_000_000 + index}`, username, {
      ...{ simulated: true, gender, avatar: random.pick(AVATARS), birthYear: random.int(1965, 2005) },
      ...{ tokens: random.int(500, 400_000), diamonds: random.int(0, 9000) },
      ...{ jokers: random.int(0, 20), swappers: random.int(0, 12) },
    }),
  );
}

control('user', '{username} answers the user as the app sees them', ({ username }) => userJson(userNamed(username)));

control('patchUser', '{username, patch} changes a user; other members override the record sent', (args) => {
  const user = userNamed(args.username);
  for (const [name, value] of Object.entries(args.patch)) {
    if (name === 'settings') Object.assign(user.settings, value);
    else (name in user ? user : user.overrides)[name] = value;
  }
  return userJson(user);
});

control('notify', '{username, title, text, data?} queues a push', (args) => notify(userNamed(args.username), args));

module.exports = {
  ...{ users, mila, bojan, nina, readyMade: [mila, bojan, nina], simulated: simulateUsers(), AVATARS },
  ...{ createUser, userById, userNamed, findUser, userJson, briefJson, extendUserJson, credit, charge, notify },
};
