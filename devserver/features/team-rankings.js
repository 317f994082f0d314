// Gameweeks, seasons and the rankings of the teams. The running periods rank by the members' points.
const { PAGED, found, isoDate, pageOf, route, seeded } = require('../kit');
const { config } = require('./app');
const { pointsOf, teamJson, teams } = require('./team-roster');

const founded = teams.length;

// Midnight of the Monday that many weeks from this one.
function monday(weeks) {
  const today = new Date();
  return new Date(today.getFullYear(), today.getMonth(), today.getDate() - ((today.getDay() + 6) % 7) + 7 * weeks);
}

// Newest first. The running one began `weeksGone` weeks before this week.
const periods = (count, weeks, weeksGone) =>
  Array.from({ length: count }, (_, age) => ({
    id: count - age,
    startDate: isoDate(monday(-weeksGone - age * weeks)),
    endDate: isoDate(monday(weeks - weeksGone - age * weeks) - 1),
    status: age === 0 ? 'IN_PROGRESS' : 'CONCLUDED',
  }));

const gameweeks = periods(14, 1, 0);
const seasons = periods(3, 6, 3);

const pastPoints = (team, name, most) => (team.id > founded ? 0 : seeded(`${name}:${team.id}`).int(most / 20, most));

function ranking({ user, ...page }, score) {
  const ranks = teams
    .map((team) => ({ team: teamJson(team), points: score(team) }))
    .sort((a, b) => b.points - a.points)
    .map((entry, index) => ({ rank: index + 1, ...entry }));
  return { userTeamRank: ranks.find(({ team }) => team.id === user.team?.id), allTeamRanks: pageOf(ranks, page) };
}

function servePeriods(kind, list, mostPoints) {
  route(`GET /${kind}s`, 'user', PAGED, (request) => pageOf(list, request));
  route('GET /teams/rankings', 'user', { [`${kind}Id`]: 'long', ...PAGED }, (request) => {
    const period = found(list.find(({ id }) => id === request[`${kind}Id`]));
    return ranking(request, (team) =>
      period === list[0] ? pointsOf(team, `${kind}Points`) : pastPoints(team, kind + period.id, mostPoints),
    );
  });
}

servePeriods('gameweek', gameweeks, 40_000);
servePeriods('season', seasons, 220_000);

route('GET /teams/rankings', 'user', PAGED, (request) =>
  ranking(request, (team) => pastPoints(team, 'overall', 1_400_000) + pointsOf(team, 'seasonPoints')),
);

route('GET /competition-periods', 'user', {}, () => ({
  activeGameweek: gameweeks[0],
  activeSeason: config.seasonEnabled ? seasons[0] : null,
}));
