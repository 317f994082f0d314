// Families, their invitations and the diamonds that members send each other.
const { DAY, HOUR, PAGED, SECOND, after, bojan, briefJson, charge, control, credit } = require('../kit');
const { extendUserJson, found, isoDate, mila, nextId, nina, notify, pageOf, refuse } = require('../kit');
const { route, seeded, simulated, userById, userNamed, users } = require('../kit');
const { config } = require('./app');

const OPTIONS = [50, 100, 250, 500, 1000, 2500].map((diamonds) => ({ diamonds, commission: Math.ceil(diamonds / 20) }));

// Both newest first.
let invitations = [];
const transactions = [];

const membersOf = (user) => users.filter(({ familyManager }) => familyManager && familyManager === user.familyManager);
const setFamily = (user, familyManager, familyRole) => Object.assign(user, { familyManager, familyRole });
const drop = (matches) => void (invitations = invitations.filter((invitation) => !matches(invitation)));
const tell = (user, action, text) => notify(user, { title: 'Porodica', text, data: { action } });

// A family begins with its first member, and joining ends one's other invitations.
function join(manager, member) {
  setFamily(manager, manager, 'MANAGER');
  setFamily(member, manager, 'MEMBER');
  drop((invitation) => [member, manager].includes(invitation.invitee) || invitation.manager === member);
}

function invite(manager, invitee, age = 0) {
  invitations.unshift({ id: nextId(), manager, invitee, date: isoDate(Date.now() - age) });
  return invitations[0];
}

function record(sender, recipient, diamonds, status, age = 0) {
  transactions.unshift({ id: nextId(), sender, recipient, diamonds, status, dateTime: isoDate(Date.now() - age) });
  return transactions[0];
}

function checkRoom(manager) {
  if (membersOf(manager).length >= config.familyMemberMaxCount) refuse(400, 'Porodica je popunjena.');
}

function accept({ manager, invitee }) {
  checkRoom(manager);
  join(manager, invitee);
  tell(manager, 'FAMILY_INVITATION_ACCEPTANCE', `${invitee.username} je sada u tvojoj porodici.`);
}

const invitationJson = (one) => ({ ...one, manager: briefJson(one.manager), invitee: briefJson(one.invitee) });
const transactionJson = (one) => ({ ...one, sender: briefJson(one.sender), recipient: briefJson(one.recipient) });
const invitationsOf = (user, side) => invitations.filter((invitation) => invitation[side] === user);
const invitationOf = ({ user, invitationId }, side) =>
  found(
    invitationsOf(user, side).find(({ id }) => id === invitationId),
    'Pozivnica više ne važi.',
  );
const relativeOf = (user, memberId) =>
  found(
    membersOf(user).find((member) => member.id === memberId && member !== user),
    'Taj igrač nije u tvojoj porodici.',
  );

extendUserJson(({ familyRole = null }) => ({ familyRole }));

route('GET /families/members', 'user', {}, ({ user }) =>
  membersOf(user)
    .sort((a, b) => (b === user.familyManager) - (a === user.familyManager))
    .map((member) => ({ ...briefJson(member), familyRole: member.familyRole })),
);

// The family ends when its manager leaves.
route('DELETE /families/members/me', 'user', {}, ({ user }) => {
  if (!user.familyRole) refuse(400, 'Nemaš porodicu.');
  for (const member of user.familyRole === 'MANAGER' ? membersOf(user) : [user]) setFamily(member, null, null);
  drop(({ manager }) => manager === user);
});

route('DELETE /families/members', 'user', { memberId: 'long' }, ({ user, memberId }) => {
  if (user.familyRole !== 'MANAGER') refuse(403, 'Članove uklanja samo glava porodice.');
  tell(setFamily(relativeOf(user, memberId), null, null), 'FAMILY_KICKING', 'Više nisi u porodici.');
});

route('POST /families/invitations', 'user', { inviteeId: 'long' }, ({ user, inviteeId }) => {
  const invitee = userById(inviteeId);
  if (user.familyRole === 'MEMBER') refuse(403, 'Članove poziva samo glava porodice.');
  if (invitee === user || invitee.familyRole) refuse(400, 'Tog igrača ne možeš da pozoveš.');
  if (invitationsOf(user, 'manager').some((one) => one.invitee === invitee)) refuse(409, 'Pozivnica je već poslata.');
  checkRoom(user);
  tell(invitee, 'FAMILY_INVITATION', `${user.username} te poziva u porodicu.`);
  return invitationJson(invite(user, invitee));
});

for (const [list, side] of Object.entries({ received: 'invitee', sent: 'manager' })) {
  route(`GET /families/invitations/${list}`, 'user', PAGED, (request) =>
    pageOf(invitationsOf(request.user, side), request).map(invitationJson),
  );
}

const withdrawAs = (side) => (request) => {
  const invitation = invitationOf(request, side);
  drop((one) => one === invitation);
};
route('DELETE /families/invitations/{invitationId}', 'user', {}, withdrawAs('manager'));
route('POST /families/invitations/{invitationId}/denial', 'user', {}, withdrawAs('invitee'));
route('POST /families/invitations/{invitationId}/acceptance', 'user', {}, (request) =>
  accept(invitationOf(request, 'invitee')),
);

route('GET /families/transactions/options', 'user', {}, () => OPTIONS);

route('GET /families/transactions', 'user', PAGED, (request) => {
  const mine = transactions.filter(({ sender, recipient }) => [sender, recipient].includes(request.user));
  return pageOf(mine, request).map(transactionJson);
});

route('POST /families/transactions', 'user', { recipientId: 'long', diamonds: 'int' }, (request) => {
  const { user, diamonds } = request;
  const recipient = relativeOf(user, request.recipientId);
  const option = OPTIONS.find((one) => one.diamonds === diamonds) ?? refuse(400, 'Taj iznos nije u ponudi.');
  charge(user, { diamonds: diamonds + option.commission });
  const transaction = record(user, recipient, diamonds, 'PROCESSING');
  after(5 * SECOND, () => {
    transaction.status = 'APPROVED';
    credit(recipient, { diamonds });
  });
  return transactionJson(transaction);
});

control('familyAccept', "{username} has that user's newest sent invitation accepted", ({ username }) =>
  accept(found(invitationsOf(userNamed(username), 'manager')[0])),
);

function seed() {
  const random = seeded('family');
  const people = random.shuffle([...simulated]);
  const relatives = [bojan, ...people.splice(0, 2)];
  for (const member of relatives) join(mila, member);
  for (let days = 3; days > 0; days--) {
    const [manager, ...members] = people.splice(0, 1 + days);
    for (const member of members) join(manager, member);
    invite(manager, nina, days * DAY);
  }
  for (let hours = 54; hours > 0; hours--) invite(mila, people.pop(), hours * HOUR);
  for (let age = 45; age >= 0; age--) {
    const [sender, recipient] = random.shuffle([mila, random.pick(relatives)]);
    const status = age === 0 ? 'PROCESSING' : age % 9 === 3 ? 'REJECTED' : 'APPROVED';
    record(sender, recipient, random.pick(OPTIONS).diamonds, status, age * 2 * DAY + HOUR);
  }
}

seed();
