// The winners of the latest live quiz, and the diamonds that each player has won this week and ever.
const { PAGED, bojan, briefJson, credit, found, mila, pageOf, route, seeded, simulated } = require('../kit');

const WINNERS_PER_PAGE = 20;

const random = seeded('trivia-rankings');
const week = new Map(random.sample(simulated, 70).map((user) => [user, random.int(150, 9000)]));
const allTime = new Map(simulated.map((user) => [user, (week.get(user) ?? 0) + random.int(500, 120_000)]));
week.set(mila, 9400).set(bojan, 2150);
allTime.set(mila, 86_300).set(bojan, 14_900);
let winners = [];

const ranked = (table) =>
  [...table]
    .sort(([, a], [, b]) => b - a)
    .map(([user, diamonds], index) => ({ rank: index + 1, user: briefJson(user), diamonds }));

function recordWinners(users, fund) {
  const award = Math.floor(fund / users.length);
  for (const user of users) {
    credit(user, { diamonds: award });
    for (const table of [week, allTime]) table.set(user, (table.get(user) ?? 0) + award);
  }
  winners = users.map((user) => ({ user: briefJson(user), award }));
}

// The caller comes first: the app looks for its user on the first page only.
route('GET /trivia-quizzes/latest/winners', 'user', { page: 'int' }, ({ user, page }) => {
  const isCaller = (winner) => Number(winner.user.id === user.id);
  const ordered = [...winners].sort((a, b) => isCaller(b) - isCaller(a));
  return pageOf(ordered, { page, count: WINNERS_PER_PAGE });
});

for (const [period, table] of Object.entries({ week, 'all-time': allTime })) {
  route(`GET /trivia-quizzes/rankings/${period}`, 'user', PAGED, (request) => pageOf(ranked(table), request));
  route(`GET /trivia-quizzes/rankings/${period}/me`, 'user', {}, ({ user }) =>
    found(ranked(table).find((rank) => rank.user.id === user.id)),
  );
}

module.exports = { recordWinners };
