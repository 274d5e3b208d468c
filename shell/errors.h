#pragma once

#include <stdexcept>
#include <string>

namespace wubi {

// Raised when the window system reports that a member operation failed.
// Nothing in the procedures catches it: it stops the running procedure and
// reaches the event loop, which reports it and goes on.
class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised when a position or width sum signals an invalid operation, a
// division by zero or an overflow.
class FloatingPointError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace wubi
