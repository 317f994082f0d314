// The signed-in user: registration, avatar and settings.
const { AVATARS, content, credit, findUser, found, mediaUrl, nextId } = require('../kit');
const { refuse, route, userById, userJson } = require('../kit');
const { config } = require('./app');

const JPEG_START = Buffer.from([0xff, 0xd8, 0xff]);
const photos = new Map();

// Declares a call that changes the user and answers with the result.
const change = (template, parameters, apply) =>
  route(template, 'user', parameters, (request) => {
    apply(request);
    return userJson(request.user);
  });

function completeRegistration(user) {
  user.state = 'NORMAL';
  credit(user, { tokens: config.registrationBirthYearGiftTokens });
  if (!user.referrerId) return;
  const award = (side) => ({
    tokens: config[`registrationReferralAward${side}Tokens`],
    jokers: config[`registrationReferralAward${side}Jokers`],
  });
  const referrer = userById(user.referrerId);
  referrer.referralCount++;
  credit(referrer, award('Referral'));
  credit(user, award('User'));
}

route('GET /users/me', 'user', {}, ({ user }) => userJson(user));

// The service waits before it deletes, and signing in again keeps the account.
route('DELETE /users/me', 'user', {}, ({ user }) => {
  user.deletionRequested = true;
});

change('PUT /users/me', { username: 'text' }, ({ user, username }) => {
  if (!/^[\p{L}\d_.]{3,20}$/u.test(username)) refuse(400, 'Ime može da ima od 3 do 20 slova i cifara, bez razmaka.');
  if ((findUser(username) ?? user) !== user) refuse(409, 'To korisničko ime je već zauzeto.');
  user.username = username;
});

change('PUT /users/me', { gender: ['MALE', 'FEMALE'], birthYear: 'int' }, ({ user, gender, birthYear }) => {
  if (!user.username) refuse(400, 'Prvo izaberi korisničko ime.');
  Object.assign(user, { gender, birthYear });
  if (user.state === 'UNREGISTERED') completeRegistration(user);
});

change('PUT /users/me', { interestIds: 'text' }, ({ user, interestIds }) => {
  if (!/^(\d+(,\d+)*)?$/.test(interestIds)) refuse(400, 'Interesovanja nisu ispravna.');
  user.interestIds = interestIds ? interestIds.split(',').map(Number) : [];
});

change('PUT /users/me/notifications', { token: 'text', platform: ['android'] }, ({ user, token }) => {
  user.pushToken = token;
});

change('PUT /users/me/notifications', {}, ({ user }) => {
  user.pushToken = null;
});

route('PUT /users/me/location', 'user', { latitude: 'text', longitude: 'text' }, ({ user, latitude, longitude }) => {
  if (!(Math.abs(latitude) <= 90 && Math.abs(longitude) <= 180)) refuse(400, 'Lokacija nije ispravna.');
  user.location = { latitude, longitude };
});

route('GET /users/avatars/common', 'user', {}, () => AVATARS.map((name) => ({ name, url: mediaUrl(name) })));

change('POST /users/me/avatar', { name: AVATARS }, ({ user, name }) => {
  user.avatar = name;
});

change('POST /users/me/avatar', { file: 'file' }, ({ user, file }) => {
  if (file.type !== 'image/jpeg' || file.data.indexOf(JPEG_START) !== 0) refuse(400, 'Slika mora da bude JPEG.');
  const id = nextId();
  photos.set(id, file.data);
  user.avatar = `photo-${id}.jpg`;
});

route('GET /media/photo-{id}.jpg', 'open', {}, ({ id }) => content('jpeg', found(photos.get(id))));

const SETTINGS = {
  ...{ notificationQuiz: 'bool', notificationGeneral: 'bool', notificationReferrals: 'bool', notificationTeam: 'bool' },
  ...{ notificationAuction: 'bool', notificationLowestUniqueAuction: 'bool', notificationFamily: 'bool' },
  ...{ notificationRewards: 'bool', surveyOptOut: 'bool', segmentationOptOut: 'bool' },
  userProfilingStatus: ['PENDING', 'ACCEPTED', 'REJECTED'],
};

route('GET /users/me/settings', 'user', {}, ({ user }) => user.settings);

route('PUT /users/me/settings', 'user', SETTINGS, ({ user, ...settings }) => Object.assign(user.settings, settings));

route('PUT /users/me/settings', 'user', { termsAccepted: 'bool' }, ({ user, termsAccepted }) => {
  user.termsAccepted = termsAccepted;
  return user.settings;
});
