// Screenshots of the page after a lookup (Ford's P0420 in the default), at a
// desk's width and a phone's, light and dark, into OUT as
// page-WIDTH-SCHEME.png; docs/web.md shows two of them.
//   node web/tests/screenshots.mjs OUT
import {join} from 'node:path';

import {controls, defaultSite, launch, openPage, serve} from './support.mjs';

const out = process.argv[2];
const browser = await launch();
const server = await serve(defaultSite);
try {
  for (const [width, height] of [[1024, 560], [360, 640]]) {
    for (const colorScheme of ['light', 'dark']) {
      const context = await browser.newContext({viewport: {width, height}, colorScheme,
                                                isMobile: width < 600, hasTouch: width < 600});
      const page = await openPage(context, server.url);
      const {list, field} = controls(page);
      await list.selectOption({label: 'Ford'});
      await field.fill('P0420');
      await field.blur();
      await page.screenshot({path: join(out, `page-${width}-${colorScheme}.png`)});
      await context.close();
    }
  }
} finally {
  await browser.close();
  await server.close();
}
