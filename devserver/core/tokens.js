// Tokens are signed, not stored, so that one kept in the app's keyring still works after the server has restarted.
const { createHmac } = require('node:crypto');
const { client_secret } = require('../config.example.json');
const { control } = require('./controls');
const { createUser, userNamed, users } = require('./users');

// For each kind, a user's tokens stamped before this are void.
const validFrom = { access: new Map(), refresh: new Map() };

let lastStamp = 0;
const nextStamp = () => (lastStamp = Math.max(lastStamp + 1, Date.now()));

function sign(kind, number, stamp) {
  const claim = `${kind}.${number}.${stamp}`;
  return `${claim}.${createHmac('sha256', client_secret).update(claim).digest('hex').slice(0, 24)}`;
}

function issue(user) {
  const token = (kind) => sign(kind, Number(user.msisdn).toString(36), nextStamp());
  return { access_token: token('access'), token_type: 'bearer', refresh_token: token('refresh'), expires_in: 3600 };
}

// An account registered in an earlier run is forgotten but for its number.
const revive = (msisdn) => createUser({ msisdn, username: `igrac_${msisdn.slice(-6)}`, state: 'NORMAL', tokens: 500 });

function owner(kind, token = '') {
  const [, number, stamp] = token.split('.');
  if (token !== sign(kind, number, stamp)) return undefined;
  const msisdn = `+${parseInt(number, 36)}`;
  const user = users.find((known) => known.msisdn === msisdn) ?? revive(msisdn);
  return Number(stamp) < (validFrom[kind].get(user) ?? 0) ? undefined : user;
}

function invalidate(kinds, username) {
  const stamp = nextStamp();
  for (const user of username ? [userNamed(username)] : users) {
    for (const kind of kinds) validFrom[kind].set(user, stamp);
  }
}

control('token', '{username} issues a token record', ({ username }) => issue(userNamed(username)));
control('expireTokens', '{username?} voids access tokens', ({ username }) => invalidate(['access'], username));
control('revokeTokens', '{username?} voids refresh tokens too', ({ username }) =>
  invalidate(['access', 'refresh'], username),
);

module.exports = { issue, owner };
