// What a phone has and a desktop lacks: an SMS inbox, and an outside service that verifies numbers.
const { randomUUID } = require('node:crypto');
const { found, refuse, route, scenario } = require('../kit');
const { redeemCode, sendSms, unusedSms, verificationTokenFor } = require('./sign-in');

// While smsAutofill is off, the player types the code from the terminal.
const settings = scenario({ smsAutofill: false });
const verifications = [];
let delivered;

route('POST /platform/phone/inbox', 'open', {}, () => {
  if (!settings.smsAutofill || unusedSms() === delivered) return {};
  delivered = unusedSms();
  return delivered ?? {};
});

route('POST /platform/phone/verifications', 'open', { msisdn: 'text', resendHandle: 'text' }, ({ msisdn, resendHandle }) => {
  const verification = resendHandle
    ? found(verifications.find((earlier) => earlier.resendHandle === resendHandle && earlier.msisdn === msisdn))
    : { id: randomUUID(), resendHandle: randomUUID(), msisdn };
  sendSms(msisdn);
  if (!resendHandle) verifications.push(verification);
  return verification;
});

route('POST /platform/phone/verifications/sign-in', 'open', { id: 'text', code: 'text' }, ({ id, code }) => {
  const { msisdn } = found(verifications.find((verification) => verification.id === id));
  if (!redeemCode(msisdn, code)) refuse(400, 'The code is wrong.');
  return { idToken: verificationTokenFor(msisdn) };
});
