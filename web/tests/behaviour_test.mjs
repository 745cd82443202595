// The page's answers to keys, picks and pastes, as the window's rules give
// them, on a small database of names and texts that a page could get wrong:
// bytes that are not UTF-8, markup, an empty definition, lower-case names.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {controls, kHint, kNoDefinition, launch, openPage, repo, serve, siteFromSql,
        stateOf} from './support.mjs';

const kSql = `
create table dtc(Bus, ErrId, ErrInfo);
insert into dtc values
  (cast(x'436974726FEB6E' as text), 'P0420', cast(x'373120B043209620636865636B' as text)),
  ('Ford', 'P0420', 'Ford catalyst'),
  ('Ford', 'P0300', '<b>Random</b> misfire <script>alert(1)</script>'),
  ('Ford', 'U0100', 'Lost communication with ECM'),
  ('Kia', 'P0420', 'Kia catalyst'),
  ('Kia', 'P0001', ''),
  ('<i>Lada</i>', 'P0300', 'Lada misfire'),
  ('bmw', 'P0420', 'bmw catalyst');
`;
// In the database's order, byte by byte: '<' before upper case before lower.
const kEntries = ['<i>Lada</i>', 'Citroën', 'Ford', 'Kia', 'bmw'];
const kCitroenText = '71 °C – check';
const kMarkup = '<b>Random</b> misfire <script>alert(1)</script>';

// Each step is something a person does; `then` is what they see after it
// (only the fields it names).
const cases = [
  {name: 'NothingIsLookedUpAtStart', steps: [],
   then: {entries: kEntries, picked: '<i>Lada</i>', code: 'P', box: '', placeholder: '',
          description: ''}},
  {name: 'TypedLettersAreUpperCasedAndTheFifthLooksUp', steps: [
    {clear: true, then: {code: '', box: '', placeholder: ''}},
    {pick: 'Ford', then: {box: kNoDefinition}},
    {clear: true},
    {type: 'u010', then: {code: 'U010', box: kNoDefinition}},
    {type: '0', then: {code: 'U0100', box: 'Lost communication with ECM'}}]},
  {name: 'AtMostFiveCharacters', steps: [
    {pick: 'Kia'}, {type: '0420999', then: {code: 'P0420', box: 'Kia catalyst'}}]},
  {name: 'WrongFirstLetterEmptiesTheFieldAndShowsTheHint', steps: [
    {clear: true}, {type: 'b', then: {code: '', box: '', placeholder: kHint, description: kHint}},
    {type: 'c1234', then: {code: '', box: ''}}]},
  {name: 'DeletingTheLeadingLetterEmptiesTheWholeField', steps: [
    {pick: 'Kia'}, {type: '0420', then: {box: 'Kia catalyst'}},
    {press: ['Home', 'Delete'], then: {code: '', placeholder: kHint, box: 'Kia catalyst'}}]},
  {name: 'ShorteningACompleteCodeKeepsTheBox', steps: [
    {pick: 'Kia'}, {type: '0420'}, {press: ['Backspace'], then: {code: 'P042', box: 'Kia catalyst'}}]},
  {name: 'PickLooksUpTheLoneP', steps: [{pick: 'Kia', then: {code: 'P', box: kNoDefinition}}]},
  {name: 'PickLooksUpTheCodeThatStands', steps: [
    {type: '0420', then: {box: kNoDefinition}},
    {pick: 'Kia', then: {box: 'Kia catalyst'}},
    {pick: 'bmw', then: {box: 'bmw catalyst'}},
    {pick: '<i>Lada</i>', then: {box: kNoDefinition}}]},
  {name: 'ArrowDownOnTheClosedListPicksTheNextAndAnswers', steps: [
    {type: '0420'}, {pressOnList: 'ArrowDown', then: {picked: 'Citroën', box: kCitroenText}},
    {pressOnList: 'ArrowDown', then: {picked: 'Ford', box: 'Ford catalyst'}}]},
  {name: 'PastedTextIsUpperCasedAndCut', steps: [
    {pick: 'Ford'}, {clear: true}, {paste: 'p0300 and more', then: {code: 'P0300', box: kMarkup}}]},
  {name: 'PastedWrongFirstLetterIsTurnedAway', steps: [
    {clear: true}, {paste: '0420', then: {code: '', placeholder: kHint, box: ''}}]},
  {name: 'MarkupInTextsShowsAsCharacters', steps: [
    {pick: 'Ford'}, {type: '0300', then: {box: kMarkup}},
    {pick: '<i>Lada</i>', then: {picked: '<i>Lada</i>', box: 'Lada misfire'}}]},
  {name: 'NameNotInUtf8IsAskedWithItsOwnBytes', steps: [
    {pick: 'Citroën'}, {type: '0420', then: {picked: 'Citroën', box: kCitroenText}}]},
  {name: 'EmptyDefinitionShowsTheFallback', steps: [
    {pick: 'Kia'}, {type: '0001', then: {box: kNoDefinition}}]},
];

let browser;
let server;
before(async () => {
  browser = await launch();
  server = await serve(siteFromSql('behaviour', kSql));
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function act(page, step) {
  const {list, field} = controls(page);
  if (step.clear) {
    await field.focus();
    await page.keyboard.press('End');
    while ((await field.inputValue()) !== '') await page.keyboard.press('Backspace');
  }
  if (step.pick) await list.selectOption({label: step.pick});
  if (step.type) {
    await field.focus();
    await page.keyboard.press('End');
    await page.keyboard.type(step.type);
  }
  if (step.paste) {
    await field.focus();
    await page.keyboard.press('End');
    await page.keyboard.insertText(step.paste);
  }
  for (const key of step.press ?? []) {
    await field.focus();
    await page.keyboard.press(key);
  }
  if (step.pressOnList) {
    await list.focus();
    await page.keyboard.press(step.pressOnList);
  }
}

function expectSeen(state, then, where) {
  for (const [key, value] of Object.entries(then)) {
    assert.deepEqual(state[key], value, `${where}: ${key}`);
  }
}

for (const c of cases) {
  test(c.name, async () => {
    const context = await browser.newContext();
    try {
      const page = await openPage(context, server.url);
      for (const [index, step] of c.steps.entries()) {
        await act(page, step);
        if (step.then) expectSeen(await stateOf(page), step.then, `after step ${index + 1}`);
      }
      if (c.then) expectSeen(await stateOf(page), c.then, 'at start');
      // Texts are shown as text: no element of a definition or name is made.
      assert.equal(await page.locator('main b, main i, main script:not([src])').count(), 0);
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });
}

// What the field holds once a text is typed or pasted into it, empty: the
// window's field is held to the same table.
const fieldTextCases = JSON.parse(
  readFileSync(join(repo, 'tests', 'support', 'field_text_cases.json'), 'utf8')).cases;

for (const c of fieldTextCases) {
  test(`FieldText_${c.name}`, async () => {
    const context = await browser.newContext();
    try {
      const page = await openPage(context, server.url);
      const {field} = controls(page);
      for (const how of ['type', 'paste']) {
        await act(page, {clear: true, [how]: c.text});
        assert.equal(await field.inputValue(), c.field, how);
      }
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });
}
