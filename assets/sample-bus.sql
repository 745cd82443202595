-- Vantrel sample trouble-code database.
--
-- Builds a small bus.db so the program can be tried without a real data set:
--     sqlite3 -bail bus.db ".read assets/sample-bus.sql"
-- Run it against a new (empty) file; the create table below fails if dtc
-- already exists.
--
-- Layout: one table, dtc(Bus, ErrId, ErrInfo)
--   Bus     manufacturer name exactly as shown in the picker
--   ErrId   five-character code, P or U followed by four characters
--   ErrInfo definition text (UTF-8; may contain a line break)
--
-- The generic P0/P2/U0 definitions are written once into a temporary table
-- and copied to every manufacturer, so "Toyota" + P0420 works just like
-- "Ford" + P0420. Each make's own P1 codes follow, one block per make.
-- These definitions are written for demonstration only; they are plausible
-- but not authoritative for any particular vehicle.

begin;

create table dtc(Bus text, ErrId text, ErrInfo text);

-- ---------------------------------------------------------------------------
-- Generic codes (shared by all manufacturers)
-- ---------------------------------------------------------------------------
create temp table generic_dtc(ErrId text primary key, ErrInfo text);

insert into generic_dtc(ErrId, ErrInfo) values
  -- P0100–P0128: air metering and temperature sensors
  ('P0100', 'Mass or Volume Air Flow Sensor "A" Circuit Malfunction'),
  ('P0101', 'Mass or Volume Air Flow Sensor "A" Circuit Range/Performance'),
  ('P0102', 'Mass or Volume Air Flow Sensor "A" Circuit Low Input'),
  ('P0103', 'Mass or Volume Air Flow Sensor "A" Circuit High Input'),
  ('P0110', 'Intake Air Temperature Sensor 1 Circuit Malfunction'),
  ('P0113', 'Intake Air Temperature Sensor 1 Circuit High Input'),
  ('P0115', 'Engine Coolant Temperature Sensor 1 Circuit Malfunction'),
  ('P0117', 'Engine Coolant Temperature Sensor 1 Circuit Low Input'),
  ('P0118', 'Engine Coolant Temperature Sensor 1 Circuit High Input'),
  ('P0120', 'Throttle/Pedal Position Sensor/Switch "A" Circuit Malfunction'),
  ('P0128', 'Coolant Thermostat Malfunction (coolant did not reach about 71 °C / 160 °F within the expected warm-up time)'),

  -- P0130–P0175: oxygen sensors and fuel trim
  ('P0130', 'O2 Sensor Circuit Malfunction (Bank 1, Sensor 1)'),
  ('P0131', 'O2 Sensor Circuit Low Voltage (Bank 1, Sensor 1)'),
  ('P0132', 'O2 Sensor Circuit High Voltage (Bank 1, Sensor 1)'),
  ('P0133', 'O2 Sensor Circuit Slow Response (Bank 1, Sensor 1)'),
  ('P0134', 'O2 Sensor Circuit No Activity Detected (Bank 1, Sensor 1)'),
  ('P0135', 'O2 Sensor Heater Circuit Malfunction (Bank 1, Sensor 1)'),
  ('P0136', 'O2 Sensor Circuit Malfunction (Bank 1, Sensor 2)'),
  ('P0141', 'O2 Sensor Heater Circuit Malfunction (Bank 1, Sensor 2)'),
  ('P0150', 'O2 Sensor Circuit Malfunction (Bank 2, Sensor 1)'),
  ('P0171', 'System Too Lean (Bank 1)'),
  ('P0172', 'System Too Rich (Bank 1)'),
  ('P0174', 'System Too Lean (Bank 2)'),
  ('P0175', 'System Too Rich (Bank 2)'),
  ('P0217', 'Engine Coolant Overtemperature Condition (coolant temperature above the safe operating limit)'),

  -- P0300–P0340: misfire, knock and engine position sensing
  ('P0300', 'Random/Multiple Cylinder Misfire Detected'),
  ('P0301', 'Cylinder 1 Misfire Detected'),
  ('P0302', 'Cylinder 2 Misfire Detected'),
  ('P0303', 'Cylinder 3 Misfire Detected'),
  ('P0304', 'Cylinder 4 Misfire Detected'),
  ('P0305', 'Cylinder 5 Misfire Detected'),
  ('P0306', 'Cylinder 6 Misfire Detected'),
  ('P0325', 'Knock Sensor 1 Circuit Malfunction (Bank 1 or Single Sensor)'),
  ('P0335', 'Crankshaft Position Sensor "A" Circuit Malfunction'),
  ('P0340', 'Camshaft Position Sensor "A" Circuit Malfunction (Bank 1 or Single Sensor)'),

  -- P0400–P0455: emission controls
  ('P0401', 'Exhaust Gas Recirculation Flow Insufficient Detected'),
  ('P0420', 'Catalyst System Efficiency Below Threshold (Bank 1)'),
  ('P0430', 'Catalyst System Efficiency Below Threshold (Bank 2)'),
  ('P0440', 'Evaporative Emission Control System Malfunction'),
  ('P0442', 'Evaporative Emission Control System Leak Detected (small leak)'),
  ('P0455', 'Evaporative Emission Control System Leak Detected (large leak / no purge flow)'),

  -- P0500–P0562: speed, idle and electrical
  ('P0500', 'Vehicle Speed Sensor "A" Malfunction'),
  ('P0505', 'Idle Air Control System Malfunction'),
  ('P0562', 'System Voltage Low'),

  -- P0700–P0715: transmission
  ('P0700', 'Transmission Control System Malfunction (MIL request from the transmission module)'),
  ('P0715', 'Input/Turbine Speed Sensor "A" Circuit Malfunction'),

  -- P2xxx: additional generic powertrain codes
  ('P2096', 'Post Catalyst Fuel Trim System Too Lean (Bank 1)'),
  ('P2097', 'Post Catalyst Fuel Trim System Too Rich (Bank 1)'),
  ('P2135', 'Throttle/Pedal Position Sensor/Switch "A" / "B" Voltage Correlation'),
  ('P2187', 'System Too Lean at Idle (Bank 1)'),
  ('P2188', 'System Too Rich at Idle (Bank 1)'),

  -- U0xxx: network communication
  ('U0001', 'High Speed CAN Communication Bus'),
  ('U0073', 'Control Module Communication Bus "A" Off'),
  ('U0100', 'Lost Communication With ECM/PCM "A"'),
  ('U0101', 'Lost Communication With Transmission Control Module (TCM)'),
  ('U0121', 'Lost Communication With Anti-Lock Brake System (ABS) Control Module'),
  ('U0140', 'Lost Communication With Body Control Module (BCM)'),
  ('U0155', 'Lost Communication With Instrument Panel Cluster (IPC) Control Module');

-- Copy the generic codes to every manufacturer in the picker.
with bus(name) as (
  values ('Chevrolet'), ('Ford'), ('Honda'), ('Land Rover'),
         ('Mercedes-Benz'), ('Nissan'), ('Toyota'), ('Volkswagen')
)
insert into dtc(Bus, ErrId, ErrInfo)
  select bus.name, g.ErrId, g.ErrInfo
    from bus cross join generic_dtc as g
   order by bus.name, g.ErrId;

drop table generic_dtc;

-- ---------------------------------------------------------------------------
-- Each manufacturer's own codes
-- ---------------------------------------------------------------------------

-- Chevrolet
insert into dtc(Bus, ErrId, ErrInfo) values
  ('Chevrolet', 'P1101', 'Intake Airflow System Performance'),
  ('Chevrolet', 'P1133', 'Heated O2 Sensor Insufficient Switching (Bank 1, Sensor 1)'),
  ('Chevrolet', 'P1134', 'Heated O2 Sensor Transition Time Ratio (Bank 1, Sensor 1)'),
  ('Chevrolet', 'P1336', 'Crankshaft Position System Variation Not Learned'),
  ('Chevrolet', 'P1380', 'Misfire Detected – Rough Road Data Not Available'),
  ('Chevrolet', 'P1404', 'Exhaust Gas Recirculation Closed Position Performance'),
  ('Chevrolet', 'P1415', 'Secondary Air Injection System (Bank 1)'),
  ('Chevrolet', 'P1516', 'Throttle Actuator Control Module Throttle Actuator Position Performance'),
  ('Chevrolet', 'P1518', 'Throttle Actuator Control Module Serial Data Circuit'),
  ('Chevrolet', 'P1626', 'Theft Deterrent Fuel Enable Signal Not Received'),
  ('Chevrolet', 'P1870', 'Transmission Component Slipping');

-- Ford
insert into dtc(Bus, ErrId, ErrInfo) values
  ('Ford', 'P1000', 'OBD-II Monitor Testing Not Complete (normal after the PCM''s memory was cleared or the battery was disconnected)'),
  ('Ford', 'P1131', 'Lack of Upstream Heated O2 Sensor Switches, Sensor Indicates Lean (Bank 1)'),
  ('Ford', 'P1151', 'Lack of Upstream Heated O2 Sensor Switches, Sensor Indicates Lean (Bank 2)'),
  ('Ford', 'P1299', 'Cylinder Head Overtemperature Protection Active (head temperature above about 124 °C / 255 °F)'),
  ('Ford', 'P1400', 'Differential Pressure Feedback EGR Sensor Circuit Low Voltage'),
  ('Ford', 'P1401', 'Differential Pressure Feedback EGR Sensor Circuit High Voltage'),
  ('Ford', 'P1443', 'Evaporative Emission Control System Purge Flow Fault'),
  ('Ford', 'P1450', 'Unable to Bleed Up Fuel Tank Vacuum'),
  ('Ford', 'P1506', 'Idle Air Control Overspeed Error'),
  ('Ford', 'P1507', 'Idle Air Control Underspeed Error'),
  ('Ford', 'P1744', 'Torque Converter Clutch System Performance');

-- Honda
insert into dtc(Bus, ErrId, ErrInfo) values
  ('Honda', 'P1009', 'Variable Valve Timing Control Advance Malfunction'),
  ('Honda', 'P1128', 'Manifold Absolute Pressure Signal Lower Than Expected'),
  ('Honda', 'P1129', 'Manifold Absolute Pressure Signal Higher Than Expected'),
  ('Honda', 'P1157', 'Air/Fuel Ratio Sensor (Sensor 1) Signal Terminal High Voltage'),
  ('Honda', 'P1259', 'VTEC System Malfunction'),
  ('Honda', 'P1361', 'Top Dead Centre Sensor Intermittent Interruption'),
  ('Honda', 'P1381', 'Cylinder Position Sensor Intermittent Interruption'),
  ('Honda', 'P1456', 'Evaporative Emission Control System Leak (Fuel Tank Side)'),
  ('Honda', 'P1457', 'Evaporative Emission Control System Leak (Canister Side)'),
  ('Honda', 'P1491', 'EGR Valve Insufficient Lift'),
  ('Honda', 'P1607', 'Engine Control Module Internal Circuit Malfunction'),
  ('Honda', 'P1706', 'Automatic Transmission Range Switch Open Circuit');

-- Land Rover
insert into dtc(Bus, ErrId, ErrInfo) values
  ('Land Rover', 'P1111', 'Intake Air Temperature Sensor 2 Circuit Range/Performance'),
  ('Land Rover', 'P1171', 'Fuel System Lean at Full Load (Bank 1)'),
  ('Land Rover', 'P1251', 'Intake Throttle Flap Actuator Malfunction'),
  ('Land Rover', 'P1313', 'Misfire Rate Catalyst Damage (Bank 1)'),
  ('Land Rover', 'P1314', 'Misfire Rate Catalyst Damage (Bank 2)'),
  ('Land Rover', 'P1316', 'Misfire Rate Above Emissions Threshold'),
  ('Land Rover', 'P1474', 'Engine Cooling Fan Drive Circuit Malfunction'),
  ('Land Rover', 'P1609', 'Engine Control Module Internal Fault, Immobiliser Code Not Received'),
  ('Land Rover', 'P1638', 'CAN Message Timeout from Transmission Control Module'),
  ('Land Rover', 'P1757', 'Transfer Box Range Change Not Completed (High/Low Range)');

-- Mercedes-Benz
insert into dtc(Bus, ErrId, ErrInfo) values
  ('Mercedes-Benz', 'P1031', 'O2 Sensor Heater Current Too Low (Upstream, Bank 1)'),
  ('Mercedes-Benz', 'P1147', 'O2 Sensor Control Limit Reached (Bank 1)'),
  ('Mercedes-Benz', 'P1186', 'Mixture Adaptation Range Exceeded at Part Load'),
  ('Mercedes-Benz', 'P1233', 'Throttle Actuator Position Implausible'),
  ('Mercedes-Benz', 'P1386', 'Knock Control Test Pulse Not Recognised by Control Module'),
  ('Mercedes-Benz', 'P1453', 'Electric Air Pump Circuit Malfunction'),
  ('Mercedes-Benz', 'P1519', 'Intake Camshaft Adjuster Malfunction (Bank 1)'),
  ('Mercedes-Benz', 'P1570', 'Starter Lockout Active, Drive Authorisation Not Received'),
  ('Mercedes-Benz', 'P1584', 'Stop Lamp Switch Signal Implausible'),
  ('Mercedes-Benz', 'P1611', 'Coolant Temperature Sensor Signal Implausible (below 40 °C after extended running)');

-- Nissan
insert into dtc(Bus, ErrId, ErrInfo) values
  ('Nissan', 'P1110', 'Intake Valve Timing Control Circuit (Bank 1)'),
  ('Nissan', 'P1111', 'Intake Valve Timing Control Solenoid Valve Circuit'),
  ('Nissan', 'P1121', 'Electric Throttle Control Actuator Malfunction'),
  ('Nissan', 'P1122', 'Electric Throttle Control Function Malfunction'),
  ('Nissan', 'P1148', 'Closed Loop Control Function (Bank 1)'),
  ('Nissan', 'P1211', 'Traction Control System Control Unit Communication'),
  ('Nissan', 'P1217', 'Engine Overtemperature (Overheat)'),
  ('Nissan', 'P1320', 'Ignition Signal Primary Circuit Malfunction'),
  ('Nissan', 'P1444', 'EVAP Canister Purge Volume Control Solenoid Valve Circuit'),
  ('Nissan', 'P1610', 'Immobiliser Lock Mode Detected'),
  ('Nissan', 'P1706', 'Park/Neutral Position Switch Circuit'),
  ('Nissan', 'P1805', 'Brake Switch Circuit Malfunction');

-- Toyota
-- P1349 deliberately contains a line break, to exercise wrapping in the
-- definition view.
insert into dtc(Bus, ErrId, ErrInfo) values
  ('Toyota', 'P1120', 'Accelerator Pedal Position Sensor Circuit Malfunction'),
  ('Toyota', 'P1130', 'Air/Fuel Sensor Circuit Range/Performance (Bank 1, Sensor 1)'),
  ('Toyota', 'P1135', 'Air/Fuel Sensor Heater Circuit Response (Bank 1, Sensor 1)'),
  ('Toyota', 'P1300', 'Igniter Circuit Malfunction – Cylinder No. 1'),
  ('Toyota', 'P1335', 'Crankshaft Position Sensor Circuit, No Signal With Engine Running'),
  ('Toyota', 'P1346', 'Variable Valve Timing Sensor Circuit Range/Performance (Bank 1)'),
  ('Toyota', 'P1349', 'Variable Valve Timing System Malfunction (Bank 1)' || char(10) ||
                      'Check engine oil level and condition before replacing the oil control valve.'),
  ('Toyota', 'P1500', 'Starter Signal Circuit Malfunction'),
  ('Toyota', 'P1600', 'Engine Control Module Battery Backup Circuit Malfunction'),
  ('Toyota', 'P1656', 'Oil Control Valve Circuit (Bank 1)'),
  ('Toyota', 'P1780', 'Park/Neutral Position Switch Malfunction');

-- Volkswagen
insert into dtc(Bus, ErrId, ErrInfo) values
  ('Volkswagen', 'P1128', 'Long-Term Fuel Trim, Multiplicative (Bank 1) – System Too Lean'),
  ('Volkswagen', 'P1129', 'Long-Term Fuel Trim, Multiplicative (Bank 1), System Too Rich'),
  ('Volkswagen', 'P1136', 'Long-Term Fuel Trim, Additive (Bank 1), System Too Lean'),
  ('Volkswagen', 'P1296', 'Cooling System Malfunction (Kühlmitteltemperatur folgt nicht dem Modellwert)'),
  ('Volkswagen', 'P1325', 'Cylinder 1 Knock Control Limit Reached'),
  ('Volkswagen', 'P1386', 'Control Module Internal Knock Control Circuit Error'),
  ('Volkswagen', 'P1411', 'Secondary Air Injection System (Bank 2), Flow Too Low'),
  ('Volkswagen', 'P1545', 'Throttle Valve Control Malfunction'),
  ('Volkswagen', 'P1570', 'Engine Control Module Disabled by Immobiliser'),
  ('Volkswagen', 'P1602', 'Power Supply (Terminal 30) Voltage Too Low'),
  ('Volkswagen', 'P1626', 'Data Bus Powertrain, Missing Message from Transmission Control Module'),
  ('Volkswagen', 'P1690', 'Malfunction Indicator Lamp Circuit Malfunction');

commit;
