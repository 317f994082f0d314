// Creating, joining and leaving a team. Simulated players say yes to every request and invitation.
const { HOUR, PAGED, SECOND, after, briefJson, found, isoDate, mila, nextId, nina, pageOf } = require('../kit');
const { refuse, route, simulated, userById } = require('../kit');
const { createTeam, hasRoom, join, leave, settings } = require('./team-roster');
const { teamById, teamJson, teamOf, teams, tell } = require('./team-roster');

// Both kinds are { id, kind, team, user, date }, newest first.
let offers = [];

function offer(kind, team, user, date = Date.now()) {
  if (user.team) refuse(400, 'Igrač već ima tim.');
  if (!hasRoom(team)) refuse(400, 'Tim je popunjen.');
  if (offers.some((held) => held.kind === kind && held.team === team && held.user === user)) {
    refuse(409, kind === 'request' ? 'Zahtev je već poslat.' : 'Pozivnica je već poslata.');
  }
  offers.unshift({ id: nextId(), kind, team, user, date });
  return offers[0];
}

const offerJson = ({ id, kind, team, user, date }) => ({
  ...{ id, team: teamJson(team), date: isoDate(date) },
  [kind === 'request' ? 'applicant' : 'invitee']: briefJson(user),
});

const offersWhere = (kind, matches) => offers.filter((held) => held.kind === kind && matches(held));
const drop = (matches) => void (offers = offers.filter((held) => !matches(held)));
const deny = (denied) => drop((held) => held === denied);

function accept({ kind, team, user }) {
  if (!hasRoom(team)) refuse(400, 'Tim je popunjen.');
  join(team, user);
  drop((held) => held.user === user);
  if (kind === 'request') tell(user, 'TEAM_REQUEST_APPROVAL', 'Zahtev je odobren', 'Tvoj novi tim te čeka!');
  else tell(team.owner, 'TEAM_INVITATION_ACCEPTANCE', 'Novi član', `${user.username} je sada u tvom timu.`);
}

function awaitAnswer(sent, decider) {
  if (decider.simulated) {
    after(settings.teamReplySeconds * SECOND, () => offers.includes(sent) && hasRoom(sent.team) && accept(sent));
  }
  return offerJson(sent);
}

const ownTeam = (user) => (user.team?.owner === user ? user.team : refuse(403, 'To može samo vlasnik tima.'));
const requestTo = ({ user, id }) =>
  found(offersWhere('request', (held) => held.id === id && held.team === ownTeam(user))[0], 'Zahtev više ne važi.');
const invitationTo = ({ user, id }) =>
  found(offersWhere('invitation', (held) => held.id === id && held.user === user)[0], 'Pozivnica više ne važi.');

simulated.slice(22, 45).forEach((user, index) => offer('request', mila.team, user, Date.now() - (23 - index) * HOUR));
teams.slice(3, 25).forEach((team, index) => offer('invitation', team, nina, Date.now() - (22 - index) * HOUR));

route('GET /teams', 'user', { name: 'text?', onlyUnfilled: 'bool', ...PAGED }, (request) => {
  const { name = '', onlyUnfilled } = request;
  const matches = (team) => team.name.toLowerCase().includes(name.toLowerCase()) && (!onlyUnfilled || hasRoom(team));
  return pageOf(teams.filter(matches), request).map((team) => teamJson(team));
});

route('POST /teams', 'user', { name: 'text' }, ({ user, name: typed }) => {
  const name = typed.trim();
  if (user.team) refuse(400, 'Već imaš tim.');
  if (name.length < 3 || name.length > 30) refuse(400, 'Ime tima može da ima od 3 do 30 znakova.');
  if (teams.some((team) => team.name.toLowerCase() === name.toLowerCase())) refuse(409, 'To ime je već zauzeto.');
  drop((held) => held.user === user);
  return teamJson(createTeam(name, user), user);
});

route('POST /teams/{teamId}/requests', 'user', {}, ({ user, teamId }) => {
  const request = offer('request', teamById(teamId), user);
  tell(request.team.owner, 'TEAM_REQUEST_CREATION', 'Novi zahtev', `${user.username} želi u tvoj tim.`);
  return awaitAnswer(request, request.team.owner);
});

route('GET /teams/{teamId}/requests', 'user', PAGED, ({ user, teamId, ...page }) => {
  if (ownTeam(user).id !== teamId) refuse(403, 'To nije tvoj tim.');
  const requests = offersWhere('request', ({ team }) => team === user.team);
  return pageOf(requests, page).map(offerJson);
});

route('POST /teams/invitations', 'user', { inviteeId: 'long' }, ({ user, inviteeId }) => {
  const invitation = offer('invitation', ownTeam(user), userById(inviteeId));
  return awaitAnswer(invitation, invitation.user);
});

route('GET /teams/invitations', 'user', PAGED, ({ user, ...page }) => {
  const invitations = offersWhere('invitation', (held) => held.user === user);
  return pageOf(invitations, page).map(offerJson);
});

route('POST /teams/requests/{id}/approval', 'user', {}, (call) => accept(requestTo(call)));
route('POST /teams/requests/{id}/denial', 'user', {}, (call) => deny(requestTo(call)));
route('POST /teams/invitations/{id}/acceptance', 'user', {}, (call) => accept(invitationTo(call)));
route('POST /teams/invitations/{id}/denial', 'user', {}, (call) => deny(invitationTo(call)));

function memberJson(user) {
  const { gameweekLimit, seasonLimit, ...standing } = user.membership;
  return {
    ...{ user: briefJson(user), ...standing },
    gameweekAwardLimitExpiryDate: gameweekLimit && isoDate(gameweekLimit),
    seasonAwardLimitExpiryDate: seasonLimit && isoDate(seasonLimit),
  };
}

route('GET /teams/members', 'user', PAGED, ({ user, ...page }) => {
  const { members, formerMembers } = teamOf(user);
  const best = members.map(memberJson).sort((a, b) => b.gameweekPoints - a.gameweekPoints);
  return {
    members: pageOf(best, page),
    unknownMemberGameweekPoints: formerMembers.gameweekPoints,
    unknownMemberSeasonPoints: formerMembers.seasonPoints,
  };
});

route('DELETE /teams/members/me', 'user', {}, ({ user }) => {
  const { owner } = teamOf(user);
  if (owner === user) refuse(400, 'Vlasnik ne može da napusti tim.');
  leave(user);
  tell(owner, 'TEAM_LEAVING', 'Tim je manji', `${user.username} više nije u tvom timu.`);
});

route('DELETE /teams/members', 'user', { memberId: 'long' }, ({ user, memberId }) => {
  const member = ownTeam(user).members.find(({ id }) => id === memberId) ?? refuse(404, 'Igrač nije u timu.');
  if (member.membership.active) refuse(400, 'Aktivan član ne može da se ukloni.');
  leave(member);
  tell(member, 'TEAM_KICKING', 'Više nisi u timu', 'Vlasnik te je uklonio iz tima.');
});
