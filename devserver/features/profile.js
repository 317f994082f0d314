// Advertising interests and the support thread.
const { DAY, HOUR, SECOND, after, briefJson, control, isoDate, mila, nextId } = require('../kit');
const { refuse, route, scenario, userNamed } = require('../kit');

// A delay of 0 leaves every reply to the control.
const settings = scenario({ supportReplySeconds: 5 });

// The image is a code point of the icon font.
const CATEGORIES = [
  ['Hrana i piće', '#FFA14A', 'f0f5'],
  ['Sport i zdravlje', '#4CD68A', 'f1e3'],
  ['Putovanja', '#67AEF4', 'f072'],
  ['Muzika i film', '#C3A6FF', 'f001'],
  ['Tehnologija', '#7FE0E6', 'f109'],
  ['Moda i lepota', '#FF9EC4', 'f290'],
  ['Automobili', '#FF8577', 'f1b9'],
  ['Dom i bašta', '#B5E36B', 'f015'],
  ['Kućni ljubimci', '#FFC233', 'f1b0'],
].map(([name, color, image], index) => ({ id: index + 1, name, color, image }));

route('GET /ad-categories', 'user', {}, () => CATEGORIES);

route('GET /users/me/interests', 'user', {}, ({ user }) =>
  CATEGORIES.filter(({ id }) => user.interestIds.includes(id)),
);

const REPLY = 'Hvala na poruci! Prosledili smo je kolegama i javljamo se čim proverimo. Za sve ostalo, piši nam ovde.';

// Newest first.
const threadOf = (user) => (user.supportThread ??= []);

function write(user, text, officialResponse, age = 0) {
  const dateTime = isoDate(Date.now() - age);
  threadOf(user).unshift({ id: nextId(), user: briefJson(user), text, officialResponse, dateTime });
}

write(mila, 'Zdravo! Juče sam naručila vaučer, a još ga ne vidim. Kada stiže?', false, 9 * DAY);
write(mila, 'Zdravo, Mila! Vaučere šaljemo u roku od dva radna dana. Status pratiš na profilu.', true, 9 * DAY - HOUR);
write(mila, 'Stigao je, hvala!', false, 7 * DAY);
write(mila, 'Drago nam je. Srećno na <b>večerašnjem kvizu</b>!', true, 7 * DAY - HOUR);

route('GET /support/messages', 'user', {}, ({ user }) => threadOf(user));

route('POST /support/messages', 'user', { text: 'text' }, ({ user, text }) => {
  if (!text.trim()) refuse(400, 'Poruka je prazna.');
  if (threadOf(user)[0]?.officialResponse === false) refuse(400, 'Sačekaj odgovor na prethodnu poruku.');
  write(user, text, false);
  if (settings.supportReplySeconds > 0) after(settings.supportReplySeconds * SECOND, () => write(user, REPLY, true));
});

control('supportReply', '{username, text?} answers as support', ({ username, text = REPLY }) =>
  write(userNamed(username), text, true),
);
