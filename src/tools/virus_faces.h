#pragma once

namespace quorix::virus {
class Moments;
class Observation;
}  // namespace quorix::virus

namespace quorix::tools {

// The virus engine as a tool meets it: the moment it opens a directory, as
// a DOS command would, and what it can observe of the virus.
struct VirusFaces {
  virus::Moments& moments;
  const virus::Observation& observation;
};

}  // namespace quorix::tools
