// The team chat. A simulated team mate answers whatever a real player writes.
const { MINUTE, SECOND, after, briefJson, emit, found, isoDate, nextId, route, seeded } = require('../kit');
const { settings, teamOf, teams, tell } = require('./team-roster');

const PHRASES = [
  ...['Zdravo, ekipo!', 'Idemo po pobedu!', 'Bravo, svaka čast!', 'Hvala!'],
  ...['Kviz samo što nije počeo, prijavite se!', 'Tu sam!'],
  ...['Fali nam još malo bodova, hajde da <b>stisnemo</b> do kraja kola!', 'Košnica je puna, navalite!'],
  ...['Srećno svima!', 'Biće bolje sledeći put.', 'Vidimo se sutra!'],
].map((text, index) => ({ id: index + 1, text, ordinal: index + 1 }));

const random = seeded('team-chat');
const messageJson = ({ user, date, ...message }) => ({ ...message, user: briefJson(user), date: isoDate(date) });

function record(team, user, { text }, date = Date.now()) {
  team.messages.unshift({ id: nextId(), user, text, date });
  return messageJson(team.messages[0]);
}

function post(team, sender, phrase) {
  const message = record(team, sender, phrase);
  emit(`team-chat:${team.token}`, 'TEAM_MESSAGE', message);
  // A push carries plain text.
  const text = phrase.text.replace(/<[^>]*>/g, '');
  for (const member of team.members) if (member !== sender) tell(member, 'TEAM_MESSAGE', sender.username, text);
  return message;
}

teams.forEach((team, index) => {
  for (let age = index === 0 ? 60 : 5; age > 0; age--) {
    record(team, random.pick(team.members.slice(0, 6)), random.pick(PHRASES), Date.now() - age * 17 * MINUTE);
  }
});

route('GET /teams/messages/predefined', 'user', {}, () => PHRASES);

route('GET /teams/messages', 'user', { offsetMessageId: 'text', count: 'int' }, ({ user, offsetMessageId, count }) => {
  const older = teamOf(user).messages.filter(({ id }) => !offsetMessageId || id < Number(offsetMessageId));
  return older.slice(0, count).map(messageJson);
});

route('POST /teams/messages', 'user', { predefinedMessageId: 'long' }, ({ user, predefinedMessageId }) => {
  const team = teamOf(user);
  const message = post(team, user, found(PHRASES[predefinedMessageId - 1], 'Poruka ne postoji.'));
  after(settings.teamReplySeconds * SECOND, () => {
    const mate = random.pick(team.members.filter((member) => member.simulated));
    if (mate) post(team, mate, random.pick(PHRASES.filter(({ id }) => id !== predefinedMessageId)));
  });
  return message;
});
