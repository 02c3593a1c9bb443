#pragma once

#include "app/project1.h"
#include "blank_window/tform4.h"
#include "decode_window/tform5.h"
#include "controls/message_sink.h"
#include "main_window/tform1.h"
#include "tests/support/ui.h"
#include "transposition_window/tform2.h"
#include "triangle_window/tform3.h"
#include "work/work.h"

#include <gtest/gtest.h>
#include <memory>

namespace test_support {

// All four windows built exactly as the program builds them, with a seeded generator and
// every message box recorded instead of shown.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TForm1& form1() { return project_->form1(); }
    TForm2& form2() { return project_->form2(); }
    TForm3& form3() { return project_->form3(); }
    TForm4& form4() { return project_->form4(); }
    TForm5& form5() { return project_->form5(); }
    Project1& project() { return *project_; }
    const work::Work& work() { return project_->work(); }
    // The work itself, for a test that stands in for a step instead of pressing it.
    work::Work& workToArrange() { return *project_->context().work; }

    const std::vector<controls::ShownMessage>& messages() const { return recorder_.messages(); }
    void clearMessages() { recorder_.clear(); }

    // The seed of the program's random generator; override before SetUp to change.
    quint32 seed_ = 1;
    controls::MessageRecorder recorder_;

private:
    std::unique_ptr<Project1> project_;
};

} // namespace test_support
