/*
 * Builds a fresh Project1 before each test and destroys it afterwards, while recorder_ still
 * exists.
 */
#include "tests/support/app_fixture.h"

namespace test_support {

void AppFixture::SetUp()
{
    project_ = std::make_unique<Project1>(recorder_, seed_);
    project_->showMainWindow();
}

void AppFixture::TearDown()
{
    project_.reset();
}

} // namespace test_support
