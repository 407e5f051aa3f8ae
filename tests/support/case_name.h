#pragma once
// Names for the cases of parameterised tests, so that test lists say what each case is.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace hdy::test {

// A case's description as a test name: letters and digits kept, spaces as '_', any other
// character as its code ("Shift+1" as "Shiftx2B1"), so that no two descriptions share a name.
inline std::string test_name_of(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '_') {
      out += c;
    } else if (c == ' ') {
      out += '_';
    } else {
      char code[4];
      std::snprintf(code, sizeof code, "x%02X", byte);
      out += code;
    }
  }
  return out;
}

// Names the cases of a parameterised test after their `name` field, or their `what` field.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    if constexpr (requires { info.param.name; }) {
      return test_name_of(info.param.name);
    } else {
      return test_name_of(info.param.what);
    }
  }
};

}  // namespace hdy::test
