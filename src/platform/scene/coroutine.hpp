// The browser's compiler still keeps coroutines in std::experimental.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <experimental/coroutine>
namespace pellumar {
namespace coro = std::experimental;
}
#else
#include <coroutine>
namespace pellumar {
namespace coro = std;
}
#endif
