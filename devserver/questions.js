// The trivia questions that the live quiz, the challenges and the auction questionnaire draw from.
const { SECOND, control, found, isoDuration, mediaUrl, nextId, seeded } = require('./kit');

// The text, the answers with the right one first, and the picture if there is one.
const BANK = [
  ['Kakva je građevina prikazana na slici?', 'Tvrđava|Vetrenjača|Svetionik|Akvadukt', 'question-1.png'],
  ['Koji je cvet na slici?', 'Suncokret|Lala|Božur|Ljubičica', 'question-2.png'],
  ['Koji je instrument na slici?', 'Violina|Harfa|Truba|Harmonika', 'question-3.png'],
  ['U koju se reku Sava uliva u Beogradu?', 'U Dunav|U Tisu|U Drinu|U Moravu'],
  ['Ko je napisao roman „Na Drini ćuprija”?', 'Ivo Andrić|Meša Selimović|Miloš Crnjanski|Danilo Kiš'],
  ['Koliko slova ima srpska azbuka?', '30|26|28|32'],
  ['U kom mestu je rođen Nikola Tesla?', 'U Smiljanu|U Idvoru|U Tršiću|U Dalju'],
  ['U kom gradu se održava festival Exit?', 'U Novom Sadu|U Nišu|U Subotici|U Kragujevcu'],
  ['Koje mesto je poznato po Saboru trubača?', 'Guča|Topola|Arilje|Ivanjica'],
  ['U kom gradu se nalazi Ćele-kula?', 'U Nišu|U Kruševcu|U Vranju|U Pirotu'],
  ['Koje godine je počeo Prvi srpski ustanak?', '1804.|1815.|1789.|1878.'],
  ['Ko je osnovao manastir Studenicu?', 'Stefan Nemanja|Car Dušan|Knez Lazar|Kralj Milutin'],
  ['Pored kog grada se nalazi Palićko jezero?', 'Subotice|Sombora|Zrenjanina|Vršca'],
  ['Ko je napisao komediju „Gospođa ministarka”?', 'Branislav Nušić|Jovan Sterija Popović|Kosta Trifković|Stevan Sremac'],
  ['Ko je napisao „Ježevu kućicu”?', 'Branko Ćopić|Duško Radović|Desanka Maksimović|Ljubivoje Ršumović'],
  ['Od kog povrća se pravi ajvar?', 'Od paprike|Od kupusa|Od šargarepe|Od cvekle'],
  ['Na kojoj planini je Josif Pančić otkrio omoriku?', 'Na Tari|Na Avali|Na Fruškoj gori|Na Rtnju'],
  ['Koliko nogu ima pčela?', 'Šest|Četiri|Osam|Deset'],
  ['Kako se zove mužjak medonosne pčele?', 'Trut|Stršljen|Bumbar|Radilica'],
  ['Kog su oblika ćelije pčelinjeg saća?', 'Šestougaonog|Petougaonog|Kvadratnog|Trougaonog'],
  ['Koja je najveća planeta Sunčevog sistema?', 'Jupiter|Saturn|Neptun|Uran'],
  ['Koja planeta je najbliža Suncu?', 'Merkur|Venera|Mars|Zemlja'],
  ['Koji je hemijski simbol zlata?', 'Au|Ag|Zn|Al'],
  ['Kog gasa ima najviše u vazduhu?', 'Azota|Kiseonika|Ugljen-dioksida|Argona'],
  ['Koja je najveća životinja koja danas živi?', 'Plavi kit|Afrički slon|Kit-ajkula|Žirafa'],
  ['Koja je najduža kost u ljudskom telu?', 'Butna kost|Golenjača|Ramena kost|Ključna kost'],
  ['Koji je glavni grad Australije?', 'Kanbera|Sidnej|Melburn|Pert'],
  ['Koji je glavni grad Kanade?', 'Otava|Toronto|Montreal|Vankuver'],
  ['Koji je najveći okean?', 'Tihi|Atlantski|Indijski|Severni ledeni'],
  ['U koje more se uliva Dunav?', 'U Crno|U Jadransko|U Egejsko|U Baltičko'],
  ['U kojoj državi se nalazi Maču Pikču?', 'U Peruu|U Meksiku|U Čileu|U Boliviji'],
  ['Ko je naslikao Mona Lizu?', 'Leonardo da Vinči|Mikelanđelo|Rafael|Botičeli'],
  ['Ko je komponovao „Četiri godišnja doba”?', 'Vivaldi|Mocart|Betoven|Šopen'],
  ['Koliko dirki ima standardni klavir?', '88|76|92|64'],
  ['Koje godine je čovek prvi put kročio na Mesec?', '1969.|1961.|1972.|1957.'],
  ['Koliko polja ima šahovska tabla?', '64|81|49|100'],
  ['Koliko krugova ima na olimpijskoj zastavi?', 'Pet|Četiri|Šest|Sedam'],
  ['Na kom turniru je Novak Đoković osvojio prvu grend slem titulu?', 'Australijan open|Vimbldon|Rolan Garos|US open'],
  ['Koji broj se rimskim ciframa piše XC?', '90|110|40|60'],
  ['Koliki je zbir unutrašnjih uglova trougla?', '180°|90°|270°|360°'],
].map(([text, answers, picture]) => ({ text, answers: answers.split('|'), picture }));

const KEPT_QUESTIONS = 5000;
const random = seeded('questions');
const drawn = new Map();
let deck = [];

// Deals from a shuffled deck, so that a question comes again only after all the others.
function deal(fits) {
  if (!deck.some(fits)) deck.push(...random.shuffle(BANK.filter(fits)));
  return deck.splice(deck.findIndex(fits), 1)[0];
}

// A question with new ids and shuffled answers: { id, text, picture, answers: [{ id, text, correct }] }.
// `picture` asks for one with (true) or without (false) a picture; left out, it may be either.
function drawQuestion({ picture } = {}) {
  const entry = deal((candidate) => picture === undefined || picture === Boolean(candidate.picture));
  const answers = random.shuffle(entry.answers.map((text, index) => ({ text, correct: index === 0 })));
  const question = { ...entry, id: nextId(), answers: answers.map((answer) => ({ id: nextId(), ...answer })) };
  drawn.set(question.id, question);
  if (drawn.size > KEPT_QUESTIONS) drawn.delete(drawn.keys().next().value);
  return question;
}

const rightAnswer = (question) => question.answers.find(({ correct }) => correct);

// The right answer is marked only with `reveal`.
const answerJson = ({ id, text, correct }, { reveal = false } = {}) => ({
  ...{ id, text, enabled: true },
  ...(reveal && { correct }),
});

const questionJson = ({ id, text, picture, answers }, { timeout = 10 * SECOND, reveal = false } = {}) => ({
  ...{ id, text, imageUrl: picture ? mediaUrl(picture) : null, timeout: isoDuration(timeout) },
  answers: answers.map((answer) => answerJson(answer, { reveal })),
});

control('rightAnswer', '{questionId? | text?} answers {id, text, index} for a question, or the latest drawn', (args) => {
  const latest = [...drawn.values()].findLast(({ text }) => args.text === undefined || text === args.text);
  const question = found(args.questionId ? drawn.get(args.questionId) : latest);
  const answer = rightAnswer(question);
  return { id: answer.id, text: answer.text, index: question.answers.indexOf(answer) };
});

module.exports = { drawQuestion, questionJson, answerJson, rightAnswer };
