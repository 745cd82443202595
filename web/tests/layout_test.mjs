// The page on a phone and on a desk, light and dark: nothing scrolls
// sideways, the controls are large enough to touch and to read without the
// phone zooming, and axe-core finds no violation, before and after a lookup
// and with the hint shown.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {AxeBuilder, controls, defaultSite, launch, openPage, serve} from './support.mjs';

const widths = [{name: 'Phone', width: 360, height: 740}, {name: 'Desk', width: 1024, height: 768}];
const schemes = ['light', 'dark'];

let browser;
let server;
before(async () => {
  browser = await launch();
  server = await serve(defaultSite);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function pageAt(size, colorScheme) {
  const context = await browser.newContext({
    viewport: {width: size.width, height: size.height}, colorScheme,
    isMobile: size.width < 600, hasTouch: size.width < 600});
  return {context, page: await openPage(context, server.url)};
}

for (const size of widths) {
  for (const scheme of schemes) {
    test(`${size.name}${scheme === 'light' ? 'Light' : 'Dark'}HasNoAccessibilityViolation`,
         async () => {
      const {context, page} = await pageAt(size, scheme);
      try {
        const check = async when => {
          const {violations} = await new AxeBuilder({page}).analyze();
          assert.deepEqual(violations.map(v => `${v.id}: ${v.nodes.map(n => n.target).join(' ')}`),
                           [], when);
        };
        await check('at start');
        const {list, field} = controls(page);
        await list.selectOption({label: 'Ford'});
        await field.fill('P0420');
        await check('after a lookup');
        await field.fill('X');
        assert.equal(await field.inputValue(), '');
        await check('with the hint shown');
        assert.deepEqual(page.errors, []);
      } finally {
        await context.close();
      }
    });
  }
}

test('PhoneNeitherScrollsSidewaysNorZooms', async () => {
  const {context, page} = await pageAt(widths[0], 'light');
  try {
    const {list, field, box} = controls(page);
    await list.selectOption({label: 'Ford'});
    await field.fill('P0420');
    const layout = await page.evaluate(() => ({
      scrollWidth: document.scrollingElement.scrollWidth,
      clientWidth: document.scrollingElement.clientWidth,
    }));
    assert.ok(layout.scrollWidth <= layout.clientWidth,
              `scrolls sideways: ${layout.scrollWidth} > ${layout.clientWidth}`);
    for (const [name, control] of Object.entries({list, field, box})) {
      const box_ = await control.boundingBox();
      assert.ok(box_.x >= 0 && box_.x + box_.width <= 360, `${name} is off the screen`);
      const fontSize = await control.evaluate(element => parseFloat(getComputedStyle(element).fontSize));
      assert.ok(fontSize >= 16, `${name}'s type is ${fontSize} px`);
      if (name !== 'box') assert.ok(box_.height >= 44, `${name} is ${box_.height} px high`);
    }
    // Touched, the list and the field take the input.
    await field.tap();
    await page.keyboard.press('Backspace');
    await page.keyboard.type('1');
    assert.equal(await field.inputValue(), 'P0421');
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test('DeskLooksLikeTheWindow', async () => {
  const {context, page} = await pageAt(widths[1], 'light');
  try {
    const form = await page.locator('main').boundingBox();
    assert.equal(form.width, 738);
    const banner = await page.getByRole('img', {name: 'Vantrel'}).boundingBox();
    assert.deepEqual([banner.width, Math.round(banner.height)], [738, 96]);
    // The labels beside their controls, as in the window: one row each.
    const {list, field} = controls(page);
    for (const [label, control] of [['Select Manufacturer :', list], ['Enter DTC :', field]]) {
      const labelBox = await page.getByText(label, {exact: true}).boundingBox();
      const controlBox = await control.boundingBox();
      assert.ok(labelBox.x + labelBox.width < controlBox.x, `${label} is not beside its control`);
      assert.ok(Math.abs((labelBox.y + labelBox.height / 2) - (controlBox.y + controlBox.height / 2)) < 8,
                `${label} is not level with its control`);
    }
  } finally {
    await context.close();
  }
});
