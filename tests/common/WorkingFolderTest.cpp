#include "WorkingFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(WorkingFolder, OneTrailingSeparator) {
    const QString saved = QDir::currentPath();
    QDir::setCurrent("/");
    EXPECT_EQ(kin::workingFolder(), "/");
    QDir::setCurrent("/tmp");
    EXPECT_EQ(kin::workingFolder(), "/tmp/");
    QDir::setCurrent(saved);
}

}  // namespace
