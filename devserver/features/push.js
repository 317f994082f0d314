// Stands in for the push service: the app polls here with the token that it registered for its user.
const { MINUTE, control, nextId, notify, route, userNamed, users } = require('../kit');

route('GET /platform/push', 'open', { token: 'text' }, ({ token }) => {
  const user = users.find(({ pushToken }) => pushToken === token);
  return user?.pushes.splice(0) ?? [];
});

control('webSignIn', '{username, ms?} asks the user to confirm a sign-in on the portal', ({ username, ms = MINUTE }) => {
  const tokenExpiration = new Date(Date.now() + ms).toISOString().replace('Z', '');
  const data = { action: 'OTP_CONFIRMATION', token: `web-${nextId()}`, tokenExpiration };
  notify(userNamed(username), { title: 'Prijava na portal', text: 'Potvrdi prijavu.', data });
});
