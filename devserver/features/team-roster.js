// The teams and who is in them. A member has `team` and `membership`. Other features read these; teams.js serves them.
const { AVATARS, DAY, HOUR, MINUTE, bojan, control, extendUserJson, found, mila, nextId } = require('../kit');
const { notify, refuse, scenario, seeded, simulated, userNamed } = require('../kit');

// How long a simulated player takes to answer a request, an invitation or a message.
const settings = scenario({ teamReplySeconds: 4 });
const random = seeded('teams');
const teams = [];

const NAMES = [
  ...['Zlatne pčele', 'Dunavski vukovi', 'Sveznalice', 'Košnica 021', 'Niški mozgovi', 'Šumadinci', 'Trutovi'],
  ...['Brzi prsti', 'Lipov cvet', 'Matica', 'Bagremari', 'Kafa i kviz', 'Noćna smena', 'Zlatiborske mede', 'Roj'],
  ...['Treća sreća', 'Komšiluk', 'Pametnice sa Vračara', 'Žuti mravi', 'Saće', 'Fruškogorci', 'Poslednja klupa'],
  ...['Ekipa iz kraja', 'Đerdapski orlovi', 'Medenjaci', 'Bez džokera', 'Palićki labudovi', 'Štreberi', 'Propolis'],
  ...['Moravski biseri', 'Četvrti sprat', 'Vredne radilice', 'Tara', 'Znam pa znam', 'Suncokreti', 'Stari asovi'],
  ...['Kopaonik', 'Slatka pobeda', 'Lale', 'Zujalice', 'Avalski toranj', 'Meda i društvo', 'Polen', 'Uvek drugi'],
];

const pointsOf = (team, kind) =>
  team.members.reduce((sum, { membership }) => sum + membership[kind], team.formerMembers[kind]);
const hasRoom = (team) => team.members.length < team.memberCountLimit;

// The token opens the chat, so only members get it.
const teamJson = (team, viewer) => ({
  ...{ id: team.id, name: team.name, token: viewer?.team === team ? team.token : null },
  ...{ memberCount: team.members.length, memberCountLimit: team.memberCountLimit },
  ...{ activeGameweekPoints: pointsOf(team, 'gameweekPoints'), activeSeasonPoints: pointsOf(team, 'seasonPoints') },
});

function join(team, user, membership = {}) {
  user.team = team;
  user.membership = { role: 'MEMBER', active: true, gameweekPoints: 0, seasonPoints: 0, ...membership };
  team.members.push(user);
}

// The points stay with the team.
function leave(user) {
  const { team, membership } = user;
  team.members.splice(team.members.indexOf(user), 1);
  for (const kind of Object.keys(team.formerMembers)) team.formerMembers[kind] += membership[kind];
  user.team = user.membership = null;
}

function createTeam(name, owner, membership) {
  const id = teams.length + 1;
  const team = { id, name, owner, token: `t${id}x${random.int(1e8, 1e9)}`, memberCountLimit: 30, members: [] };
  Object.assign(team, { messages: [], formerMembers: { gameweekPoints: 0, seasonPoints: 0 } });
  teams.push(team);
  join(team, owner, { ...membership, role: 'OWNER' });
  return team;
}

const teamOf = (user) => user.team ?? refuse(400, 'Nisi ni u jednom timu.');
const teamById = (id) => found(teams[id - 1], 'Tim ne postoji.');

function tell(user, action, title, text) {
  if (user.settings?.notificationTeam) notify(user, { title, text, data: { action } });
}

function score(best) {
  const gameweekPoints = random.int(20, best);
  return { gameweekPoints, seasonPoints: gameweekPoints + random.int(best, 4 * best) };
}

// Fills the other teams without being an account.
const extra = () => ({
  ...{ id: nextId(), simulated: true, avatar: random.pick(AVATARS) },
  username: `${random.pick(simulated).username.match(/^[a-z]+/)}_${random.int(100, 999)}`,
});

function seedTeams() {
  const team = createTeam('Medena družina', mila, { gameweekPoints: 1840, seasonPoints: 12_650 });
  const now = Date.now();
  join(team, bojan, { gameweekPoints: 1420, seasonPoints: 8300 });
  const special = [
    { gameweekPoints: 1260, gameweekLimit: now + 45 * MINUTE, seasonLimit: now + 3 * DAY },
    { gameweekPoints: 1110, active: false },
    { gameweekPoints: 980, seasonLimit: now + 2 * DAY + 5 * HOUR },
  ];
  simulated.slice(0, 22).forEach((user, index) => {
    join(team, user, { ...score(900), active: index % 6 !== 5, ...special[index] });
  });
  team.formerMembers = { gameweekPoints: 310, seasonPoints: 42_900 };

  NAMES.forEach((name, index) => {
    const best = 1900 - 30 * index;
    const rival = createTeam(name, extra(), score(best));
    for (let size = index < 2 ? 30 : random.int(4, 28); size > 1; size--) join(rival, extra(), score(best));
  });
}

seedTeams();

extendUserJson((user) => ({
  team: user.team ? teamJson(user.team, user) : null,
  teamRole: user.membership?.role ?? null,
}));

control('patchTeam', "{username, patch} changes the name or memberCountLimit of that user's team", (args) => {
  Object.assign(teamOf(userNamed(args.username)), args.patch);
});

module.exports = { settings, teams, teamJson, teamOf, teamById, createTeam, join, leave, hasRoom, pointsOf, tell };
