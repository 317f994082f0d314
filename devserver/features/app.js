// The configuration, update offers and the pages of the portal.
const { DAY, content, isoDate, refuse, route, scenario, url } = require('../kit');

const config = scenario({
  socketIOBroadcasterUrl: url('/socket.io/'),
  registrationBirthYearGiftTokens: 100,
  registrationReferralRequired: false,
  registrationReferralAwardUserTokens: 500,
  registrationReferralAwardUserJokers: 1,
  registrationReferralAwardReferralTokens: 1000,
  registrationReferralAwardReferralJokers: 2,
  challengeAccessible: true,
  adQuizWheelOfFortuneEnabled: true,
  teamEnabled: true,
  seasonEnabled: true,
  auctionEnabled: true,
  familyEnabled: true,
  familyMemberMaxCount: 5,
  supportEnabled: true,
  chequeEnabled: true,
  primaryAuthenticationFlow: 'otp',
  chequeExpiration: isoDate(Date.now() + 12 * DAY),
  msisdnVerificationCodeResendInterval: 'PT20S',
  userDeletionDelay: 'P30D',
  // Null stands for the time of the answer.
  currentDateTime: null,
});

// "none", "optional" or "mandatory".
const offer = scenario({ update: 'none' });

route('GET /apps/config', 'client', {}, () => ({ ...config, currentDateTime: config.currentDateTime ?? isoDate() }));

route('GET /apps/updates', 'client', { version: 'text', platform: ['android'] }, ({ platform }) => {
  if (offer.update === 'none') refuse(404, 'Nema nove verzije.');
  return { id: 2, version: 2.0, platform, mandatory: offer.update === 'mandatory', url: url('/get-app') };
});

const page = (title, text) =>
  content(
    'html',
    `<!doctype html>
<html lang="sr-Latn">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>${title}</title>
<body style="margin: 0; padding: 24px; background: #03193f; color: #fff; font: 17px/1.5 Manrope, sans-serif">
<h1 style="color: #ffc233">${title}</h1>
<p>${text}</p>
</html>`,
  );

route('GET /pages/*', 'open', { app: 'text?' }, () =>
  page('Tovrik portal', 'Ovde na pravom portalu stoje pravila igre, uslovi korišćenja i politika privatnosti.'),
);

route('GET /get-app', 'open', { app: 'text?', id: 'text?' }, () =>
  page('Preuzmi Tovrik', 'Ovde te na telefonu čeka prodavnica sa najnovijom verzijom aplikacije.'),
);

module.exports = { config, page };
