// How the binders call a handler, whichever shape it has.
#pragma once

#include <functional>
#include <type_traits>

// A member function is called on the owner, anything else by itself. The argument is passed to one that takes it.
template <class Owner, class Function, class Argument>
auto CallBoundHandler(Owner* owner, const Function& function, const Argument& argument) {
  const auto call = [&](auto... object) {
    if constexpr (std::is_invocable_v<const Function&, decltype(object)..., const Argument&>) {
      return std::invoke(function, object..., argument);
    } else {
      return std::invoke(function, object...);
    }
  };
  if constexpr (std::is_member_function_pointer_v<Function>) {
    return call(owner);
  } else {
    return call();
  }
}
