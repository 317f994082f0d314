// Finds whom to invite. Teams keep `team` on their members, and families `familyRole`.
const { PAGED, briefJson, pageOf, route, users } = require('../kit');

function search(filter, isFree) {
  route('GET /users', 'user', { username: 'text', [filter]: ['true'], ...PAGED }, (request) => {
    const wanted = request.username.toLowerCase();
    const matches = (user) => user !== request.user && isFree(user) && user.username?.toLowerCase().includes(wanted);
    return pageOf(users.filter(matches), request).map(briefJson);
  });
}

search('withoutTeam', (user) => !user.team);
search('withoutFamily', (user) => !user.familyRole);
