/*
 * These tests drive a text field the way a player would, through the engine's input queue, and
 * read back its text, its caret and the values it reports. Field() builds a box with a label and a
 * field bound to it, hooks the change callback to the shared changes list and selects the field,
 * so a test must call it before it types. Type and Press run frames after their input, so the
 * checks that follow see the result.
 */
#include "platform/engine/ui/text_field.h"

#include "platform/engine/input/event_system.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel::Testing {
namespace {

// A field whose label is left-aligned at 20 units: the blank device draws each byte 10 units wide.
class TextFieldTest : public EngineTest {
protected:
    TextField& Field() {
        Object& box = Scene().AddChild("Box");
        box.Size = {400, 40};
        Object& text = box.AddChild("Text");
        text.Size = {400, 40};
        auto& label = text.Add<Label>("", TextStyle{.Size = 20, .Align = TextAlign::Left});
        // With shrinking off the text keeps its size of 20, on which the caret positions checked
        // below (10, 20 and 40) depend.
        label.ShrinkToFit = false;
        auto& field = box.Add<TextField>();
        field.TextLabel = label;
        field.OnValueChanged.Add(field, [this](const std::string& value) { changes.push_back(value); });
        Frames();
        field.Select();
        return field;
    }
    void Type(const std::string& text) {
        engine->GetInput().Type(text);
        Frames();
    }
    void Press(Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            engine->GetInput().KeyDown(key);
            Frames();
        }
    }
    std::vector<std::string> changes;
};

TEST_F(TextFieldTest, KeysMoveTheCaretAndEditAtIt) {
    TextField& field = Field();
    Type("lou@mail");
    EXPECT_EQ(field.Caret(), 8u);
    Press(Key::Home);
    Type("x");
    EXPECT_EQ(field.Text(), "xlou@mail");
    Press(Key::Delete);
    EXPECT_EQ(field.Text(), "xou@mail");
    // The caret stands at 1, behind the x: Delete removed the l in front of it without moving it.
    // Two steps lead to 3, so Backspace takes the u and leaves the caret at 2.
    Press(Key::Right, 2);
    Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "xo@mail");
    EXPECT_EQ(field.Caret(), 2u);
    Press(Key::End);
    Press(Key::Delete);  // nothing after the end
    Press(Key::Right);
    EXPECT_EQ(field.Caret(), 7u);
    Type(".com");
    EXPECT_EQ(field.Text(), "xo@mail.com");
    Press(Key::Home);
    Press(Key::Backspace);  // nothing before the start
    Press(Key::Left);
    EXPECT_EQ(field.Caret(), 0u);
    EXPECT_EQ(changes.back(), "xo@mail.com");
    EXPECT_EQ(changes.size(), 5u) << "a move or an edit that changes nothing is not reported";
}

// A character of several bytes is stepped over and removed whole.
TEST_F(TextFieldTest, TheCaretStepsOverWholeCharacters) {
    TextField& field = Field();
    // In UTF-8 the characters take 1, 2, 1 and 3 bytes, and the caret counts bytes: it starts at
    // 7, and one step over the euro sign leads to 4.
    Type("añb€");
    Press(Key::Left);
    EXPECT_EQ(field.Caret(), 4u);
    Press(Key::Left);
    Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "ab€");
    Press(Key::Delete);
    EXPECT_EQ(field.Text(), "a€");
    // The limit counts bytes too. The text holds 4, so a euro sign would make 7 and is refused
    // whole, while z makes exactly 5 and fits.
    field.CharacterLimit = 5;
    Press(Key::Home);
    Type("€€");
    EXPECT_EQ(field.Text(), "a€") << "no room for a whole character";
    Type("z");
    EXPECT_EQ(field.Text(), "za€");
}

TEST_F(TextFieldTest, TheCaretBlinksAtTheInsertionPointWhileTheFieldHasTheKeyboard) {
    TextField& field = Field();
    Type("abcd");
    Frames();
    ASSERT_TRUE(field.CaretBar());
    EXPECT_TRUE(field.CaretBar()->ActiveSelf());
    // Four characters of 10 units put the bar at 40; after three steps left one character remains
    // before it, hence 10.
    EXPECT_FLOAT_EQ(field.CaretBar()->Position.x, 40);
    Press(Key::Left, 3);
    EXPECT_FLOAT_EQ(field.CaretBar()->Position.x, 10);
    Frames(40);  // past the lit half
    EXPECT_FALSE(field.CaretBar()->ActiveSelf());
    Frames(30);
    EXPECT_TRUE(field.CaretBar()->ActiveSelf());
    Frames(20);
    Press(Key::Right);  // a move lights it at once
    EXPECT_TRUE(field.CaretBar()->ActiveSelf());
    EXPECT_FLOAT_EQ(field.CaretBar()->Position.x, 20);
    Press(Key::Enter);
    EXPECT_FALSE(field.Focused());
    EXPECT_FALSE(field.CaretBar()->ActiveSelf());
}

}  // namespace
}  // namespace Quimbel::Testing
