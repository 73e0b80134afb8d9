#include "shell/shell.h"

#include "lab/lab.h"
#include "shell/desktop.h"
#include "shell/input_routing.h"

namespace quorix::shell {

Shell::Shell(Lab& lab)
    : lab(lab), desktop_(std::make_unique<Desktop>(lab)), input_(std::make_unique<InputRouting>(*this)) {
  lab.notify().AddListener(*desktop_);
  lab.console().ConnectRouter(input_.get());
}

Shell::~Shell() {
  lab.notify().RemoveListener(*desktop_);
  if (lab.console().Router() == input_.get()) lab.console().ConnectRouter(nullptr);
}

}  // namespace quorix::shell
