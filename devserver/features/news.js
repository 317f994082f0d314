const { DAY, HOUR, MINUTE, isoDate, route, url } = require('../kit');

// The service sends a bullet as these six characters.
const BULLET = '\\u2022';

const news = [
  [
    25 * MINUTE,
    'Večeras kviz sa <color=#FFC233>duplim fondom</color>',
    `Pridruži nam se na velikom kvizu uživo!\n${BULLET} Prijave su već otvorene\n${BULLET} Ponesi pčelice, zatrebaće\n${BULLET} Pobednici dele ceo fond`,
  ],
  [
    5 * HOUR,
    'Nove aukcije: bicikl, šator i slušalice',
    `Stigle su nove nagrade. U <b>kontra aukciji</b> pobeđuje najniža ponuda koju niko drugi nije dao.\n<link=${url('/pages/counter-auctions')}>Pročitaj pravila</link>`,
  ],
  [2 * DAY, 'Počela je nova sezona timova', 'Svaki tačan odgovor donosi bodove tvom timu. Najbolji timovi dobijaju dijamante na kraju svakog kola.'],
  [9 * DAY, 'Vaučeri za bioskop su ponovo u prodavnici', 'Zameni dijamante za veče u bioskopu. Vaučer stiže na tvoju imejl adresu.'],
  [70 * DAY, 'Upoznaj porodice', 'Osnuj porodicu, pozovi najbliže i šaljite jedni drugima dijamante.'],
  [400 * DAY, 'Dobro nam došli u Tovrik', 'Gledaj, odgovaraj i skupljaj med. Srećno!'],
].map(([age, title, content], index) => ({ id: index + 1, title, content, lastModifiedDate: isoDate(Date.now() - age) }));

route('GET /news', 'user', {}, () => news);
