#pragma once

#include <vector>

namespace tavrenn::bench {

/// Milliseconds on the machine's clock, whatever the game's says.
double now();
/// Milliseconds of processor time that all the threads of this process have used.
double processorTime();

/// This process's resident memory in megabytes: at present, and at its highest so far.
double residentMemory();
double peakMemory();

/// Measurements of one quantity.
class Samples {
public:
    void add(double value) { _values.push_back(value); }

    /// The smallest value that at least this share of the samples do not exceed.
    double percentile(double share) const;
    double median() const { return percentile(0.5); }
    double worst() const { return percentile(1); }

private:
    std::vector<double> _values;
};

} // namespace tavrenn::bench
