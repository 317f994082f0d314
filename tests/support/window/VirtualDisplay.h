#pragma once

// An X server of this process's own, which Qt then uses. It ends with the process, however that ends.
class VirtualDisplay {
 public:
  VirtualDisplay();
};
