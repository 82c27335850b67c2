// Typing into an input field: focus by tap, UTF-8 text, backspace, change and end events.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/InputField.h"
#include "platform/script/ScriptDriver.h"
#include "UiScene.h"

using namespace rz;
using rztest::UiScene;
using rztest::rectAt;

namespace {

struct FieldScene : UiScene {
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
    FieldScene() {
        SceneObject& o = rect("Field", nullptr, rectAt({0, 300}, {800, 120}));
        InputFieldDef d;
        d.placeholder = "Search";
        field = &o.add<InputField>(d);
        field->addChangeHandler([this](const std::string& t) { changes.push_back(t); });
        field->addEndEditHandler([this](const std::string& t) { ends.push_back(t); });
        engine->runFrame();
    }
    void type(const std::string& t) {
        engine->input().queueText(t);
        engine->runFrame();
    }
    void key(Key k) {
        engine->input().queueKey(k, true);
        engine->input().queueKey(k, false);
        engine->runFrame();
    }
};

TEST(UiInputField, TypingNeedsFocusAndReportsEachChange) {
    FieldScene s;
    s.type("ignored");
    EXPECT_EQ(s.field->text(), "");
    s.tapAt(UiScene::px(0, 300));
    ASSERT_TRUE(s.field->focused());
    s.type("Beş");
    s.type("ik\ttaş\n");  // control characters are dropped
    s.key(Key::Backspace);  // removes "ş", both bytes
    EXPECT_EQ(s.field->text(), "Beşikta");
    EXPECT_EQ(s.changes, (std::vector<std::string>{"Beş", "Beşiktaş", "Beşikta"}));
    EXPECT_TRUE(s.ends.empty());
    s.key(Key::Return);
    EXPECT_FALSE(s.field->focused());
    EXPECT_EQ(s.ends, (std::vector<std::string>{"Beşikta"}));
    s.type("more");  // no longer focused
    EXPECT_EQ(s.field->text(), "Beşikta");
}

TEST(UiInputField, FocusLossEndsEditingOnceAndBackspaceOnEmptyChangesNothing) {
    FieldScene s;
    s.tapAt(UiScene::px(0, 300));
    s.key(Key::Backspace);
    EXPECT_TRUE(s.changes.empty());
    s.type("ı");
    s.tapAt(UiScene::px(0, -600));  // a tap on nothing takes the focus away
    EXPECT_FALSE(s.field->focused());
    EXPECT_EQ(s.ends, (std::vector<std::string>{"ı"}));
    s.tapAt(UiScene::px(0, -600));
    EXPECT_EQ(s.ends.size(), 1u);
}

TEST(UiInputField, ScriptTypeCommandTypesAndEnds) {
    FieldScene s;
    std::ostringstream out, err;
    ScriptDriver driver(*s.engine, out, err);
    EXPECT_EQ(driver.runText("type Field \"Fenerbahçe\"\nexpect-text Field Fenerbahçe\n"), 0) << err.str();
    EXPECT_EQ(s.ends, (std::vector<std::string>{"Fenerbahçe"}));
}

TEST(UiInputField, PlaceholderShowsOnlyWhileEmpty) {
    FieldScene s;
    auto inkInField = [&] {  // pixels of the field's text area brighter than the background
        int bright = 0;
        for (int y = 300; y < 360; ++y)
            for (int x = 90; x < 400; ++x)
                if (s.pixel(x, y).r > 80) ++bright;
        return bright;
    };
    int withPlaceholder = inkInField();
    EXPECT_GT(withPlaceholder, 50);
    s.field->setPlaceholder("");
    s.engine->runFrame();
    EXPECT_EQ(inkInField(), 0);
    s.field->setText("Göztepe");
    s.engine->runFrame();
    EXPECT_GT(inkInField(), 50);
}

// The system's text entry (a phone's keyboard) follows the field: opened with the field's text
// when it gets focus, closed when editing ends; a keyboard the user dismissed ends editing, after
// the text it sent before.
TEST(UiInputField, TheSystemTextEntryFollowsTheFieldAndItsDismissalEndsEditing) {
    FieldScene s;
    std::vector<std::string> entry;
    s.engine->input().setTextEntry([&entry](bool open, const std::string& text) {
        entry.push_back(open ? "open:" + text : "close");
    });
    s.field->setText("Ben");
    s.tapAt(UiScene::px(0, 300));
    EXPECT_EQ(entry, (std::vector<std::string>{"open:Ben"}));
    s.key(Key::Return);
    EXPECT_EQ(entry, (std::vector<std::string>{"open:Ben", "close"}));
    s.tapAt(UiScene::px(0, 300));
    s.engine->input().queueText("fica");
    s.engine->input().queueEndEditing();
    s.engine->input().queueText("late");
    s.engine->runFrame();
    EXPECT_FALSE(s.field->focused());
    EXPECT_EQ(s.field->text(), "Benfica") << "text sent before the dismissal lands, text after it does not";
    EXPECT_EQ(s.ends, (std::vector<std::string>{"Ben", "Benfica"}));
    EXPECT_EQ(entry.back(), "close");
}

}  // namespace
