// Phone verification, referral codes and tokens.
const { randomUUID } = require('node:crypto');
const tokens = require('../core/tokens');
const { control, createUser, findUser, found, refuse, route, seeded, users } = require('../kit');
const { config } = require('./app');

const random = seeded('sms');
const codes = new Map();
const verifiedNumbers = new Map();
let lastSms;

// Enough to stake once on the live quiz, a super challenge and the dearest 1-on-1 challenge, and lose all three.
const NEWCOMER_TOKENS = 2_000;

const accountOf = (msisdn) => users.find((user) => user.msisdn === msisdn);
const invalidGrant = (description) => refuse(400, { error: 'invalid_grant', error_description: description });

function checkNumber(msisdn) {
  if (!/^\+3816\d{7,8}$/.test(msisdn)) refuse(400, 'Broj telefona nije ispravan. Unesi ga bez početne nule.');
}

function sendSms(msisdn) {
  checkNumber(msisdn);
  const code = String(random.int(100_000, 999_999));
  codes.set(msisdn, code);
  lastSms = { msisdn, code, text: `Tvoj Tovrik kod je ${code}` };
  // Set apart, so that it stands out in a busy terminal.
  console.log(`\n    >>> SMS to ${msisdn}: ${lastSms.text} <<<\n`);
  return lastSms;
}

// A code works once.
const redeemCode = (msisdn, code) => codes.get(msisdn) === code && codes.delete(msisdn);

const unusedSms = () => (lastSms && codes.has(lastSms.msisdn) ? lastSms : undefined);

// What an outside verification service hands the app for a number it has verified.
function verificationTokenFor(msisdn) {
  const token = randomUUID();
  verifiedNumbers.set(token, msisdn);
  return token;
}

// A referral matters only to a number that has no account yet.
function referrerFor({ msisdn, referralUsername }) {
  if (accountOf(msisdn)) return undefined;
  if (!referralUsername) {
    return config.registrationReferralRequired ? refuse(400, 'Za registraciju je potrebna preporuka.') : undefined;
  }
  const referrer = findUser(referralUsername) ?? refuse(400, 'Ne postoji igrač sa tim korisničkim imenom.');
  if (referrer.referralCount >= referrer.referralLimit) refuse(400, 'Taj igrač je iskoristio sve svoje preporuke.');
  return referrer;
}

function signIn(request) {
  const { msisdn } = request;
  const user =
    accountOf(msisdn) ?? createUser({ msisdn, referrerId: referrerFor(request)?.id ?? null, tokens: NEWCOMER_TOKENS });
  user.deletionRequested = false;
  return tokens.issue(user);
}

const CALLER = { msisdn: 'text', referralUsername: 'text?' };
const GRANT = { ...CALLER, scope: ['read write'] };

route('POST /referrals/validation', 'client', CALLER, (request) => {
  checkNumber(request.msisdn);
  referrerFor(request);
});

route('POST /oauth/otp-sms', 'client', { msisdn: 'text', platform: ['android'] }, ({ msisdn }) => {
  sendSms(msisdn);
});

route('POST /oauth/token', 'client', { ...GRANT, grant_type: ['otp_sms'], otp: 'text' }, (request) =>
  redeemCode(request.msisdn, request.otp) ? signIn(request) : invalidGrant('Kod nije ispravan.'),
);

route('POST /oauth/token', 'client', { ...GRANT, grant_type: ['msisdn'], verificationToken: 'text' }, (request) =>
  verifiedNumbers.get(request.verificationToken) === request.msisdn
    ? signIn(request)
    : invalidGrant('Broj telefona nije potvrđen.'),
);

route('POST /oauth/token', 'client', { grant_type: ['refresh_token'], refresh_token: 'text' }, ({ refresh_token }) =>
  tokens.issue(tokens.owner('refresh', refresh_token) ?? invalidGrant(`Invalid refresh token: ${refresh_token}`)),
);

route('POST /oauth/otp/confirmation', 'user', { token: 'text' }, ({ user, token }) => {
  if (!token) refuse(400, 'Zahtev za prijavu nije ispravan.');
  console.log(`${user.username} confirmed a sign-in on the portal`);
});

control('lastSms', 'answers the last SMS sent: {msisdn, code, text}', () => found(lastSms, 'No SMS was sent.'));
control('verificationToken', '{msisdn} vouches for a number', ({ msisdn }) => verificationTokenFor(msisdn));

module.exports = { sendSms, redeemCode, unusedSms, verificationTokenFor };
